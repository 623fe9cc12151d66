#include "lib/design/end_area_files.h"

#include "lib/design/processing_files.h"
#include "platform/bytes.h"
#include "platform/values.h"

namespace vorentis {

std::string KLAV(int actual_surface) { return "AV" + std::to_string(actual_surface % 10); }
std::string KLOV(int actual_surface) { return "OV" + std::to_string(actual_surface % 10); }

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
