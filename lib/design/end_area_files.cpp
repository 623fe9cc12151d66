#include "lib/design/end_area_files.h"

#include <algorithm>
#include <cmath>

#include "lib/design/processing_files.h"
#include "lib/project/project.h"
#include "platform/bytes.h"
#include "platform/values.h"

namespace vorentis {

namespace {

bool is_all_zero(const VOLREC& areas) {
    return areas.first == 0 && areas.second == 0 && areas.third == 0 &&
           std::ranges::all_of(areas.materials, [](const EndArea& cut) { return cut == EndArea{}; });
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
    // A section without earthwork at elevation 0 must not look like a record that was skipped.
    if (is_all_zero(areas)) areas.third = -0.0;
    VOLIO(file, record, areas);
}

PAVEREC read_pavement(const RecordFile& file, int record, int layers) {
    const std::string bytes = file.read(record);
    PAVEREC pavement;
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
    file.write(record, bytes);
}

void discard_end_areas(ProjectUpdate& update) {
    for (const char* code : {KLLIM, KLTDV, KLUCV, KLDPV, "AV?", "OV?"}) update.remove(code);
}

}  // namespace vorentis
