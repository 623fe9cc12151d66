/*
 * Stores end areas by record number and tells a written record of zeros from a skipped one by the
 * sign of a zero. Writers set the mark only when all the values are zero, and readers look for it
 * only then.
 */
#include "lib/design/end_area_files.h"

#include <algorithm>
#include <cmath>

#include "lib/design/processing_files.h"
#include "lib/project/project.h"
#include "platform/bytes.h"
#include "platform/values.h"

namespace vorentis {

namespace {

// A skipped record reads as zeros. One that really holds nothing else is told from it by a centroid of minus zero.
constexpr double written_mark = -0.0;

// Minus zero equals zero here, so a marked record still counts as all zero; only std::signbit sees
// the mark.
bool are_all_zero(const std::vector<EndArea>& areas) {
    return std::ranges::all_of(areas, [](const EndArea& area) { return area == EndArea{}; });
}

bool is_all_zero(const VOLREC& areas) {
    return areas.first == 0 && areas.second == 0 && areas.third == 0 && are_all_zero(areas.materials);
}

}  // namespace

std::string KLAV(int actual_surface) { return numbered_code("AV", actual_surface); }
std::string KLOV(int actual_surface) { return numbered_code("OV", actual_surface); }

VOLREC read_end_areas(const RecordFile& file, int record) {
    VOLREC areas = VOLIO(file, record);
    require(!is_all_zero(areas) || std::signbit(areas.third), Fault::bad_record_number);
    return areas;
}

void write_end_areas(RecordFile& file, int record, VOLREC areas) {
    if (is_all_zero(areas)) areas.third = written_mark;
    VOLIO(file, record, areas);
}

// There must be at least one layer: an empty list counts as all zero, and front() would then be
// called on it.
bool PAVEREC::was_written() const { return !are_all_zero(layers) || std::signbit(layers.front().centroid); }

PAVEREC read_pavement(const RecordFile& file, int record, int layers) {
    const std::string_view bytes = file.read(record);
    PAVEREC pavement;
    // Each layer takes two floats, the area and then the centroid, so three layers start at bytes
    // 0, 8 and 16.
    for (int at = 0; at < 8 * layers; at += 8) {
        pavement.layers.push_back({unpack<float>(bytes, at), unpack<float>(bytes, at + 4)});
    }
    return pavement;
}

void write_pavement(RecordFile& file, int record, const PAVEREC& pavement) {
    std::string bytes(file.record_length(), ' ');
    std::size_t at = 0;
    for (const EndArea& layer : pavement.layers) {
        pack<float>(bytes, at, to_single(layer.area));
        pack<float>(bytes, at + 4, to_single(layer.centroid));
        at += 8;
    }
    // Byte 4 is the first layer's centroid. The mark must follow the loop, which would overwrite
    // it.
    if (are_all_zero(pavement.layers)) pack<float>(bytes, 4, written_mark);
    file.write(record, bytes);
}

void discard_end_areas(ProjectUpdate& update) {
    for (const char* code : {KLLIM, KLTDV, KLUCV, KLDPV, "AV?", "OV?"}) update.remove(code);
}

}  // namespace vorentis
