#pragma once

#include <map>
#include <string>

#include "lib/frame/data_files.h"
#include "programs/klcoor/end_areas.h"

namespace vorentis::klcoor {

/// Writes end areas inside an update. Each file is opened when first needed and then stays open.
class AreaStore {
public:
    /// A design run moves the overbreak line, but leaves the whole areas of the actual surfaces as they were.
    enum class Actuals { inside_overbreak_only, whole_too };

    AreaStore(ProjectUpdate& update, const Project& project, Actuals actuals)
        : update_(update), project_(project), actuals_(actuals) {}

    /// A section without ground has no place in the files, and nothing to put there. The areas are handed over, so
    /// that writing them takes no copy.
    void write(const XSECROW& section, StationAreas areas);

private:
    RecordFile& file(const std::string& code, int record_length);

    ProjectUpdate& update_;
    const Project& project_;
    Actuals actuals_;
    std::map<std::string, RecordFile> files_;
};

}  // namespace vorentis::klcoor
