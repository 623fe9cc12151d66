#pragma once

// The template library: its list KLTMP, one file for each template, and the labels of the transition controls.

#include <array>
#include <string>
#include <vector>

#include "lib/frame/data_files.h"
#include "lib/templates/template.h"

namespace vorentis {

constexpr int max_templates = 99;
constexpr int highest_template_number = 99;

/// An entry of the template list.
struct TMPLREC {
    int number = 0;
    std::string description;
    bool operator==(const TMPLREC&) const = default;
};

/// The list, by ascending number; empty when the project has no KLTMP.
std::vector<TMPLREC> read_template_list(const DataFiles& files);
/// Writes the list sorted by number, or deletes KLTMP when it is empty.
void SAVELIST(ProjectUpdate& update, std::vector<TMPLREC> list);

/// What a template file does not say about itself: how the project's surfaces shape it.
struct TemplateShape {
    int design_surfaces = 1;    ///< less an overbreak surface
    int original_surfaces = 1;  ///< the ground and the layers under it
    bool has_overbreak = false;
};

/// The file code of a template: "T07" for template 7.
std::string FNTEMPFILE(int number);
/// Reads a template. Special slopes for more layers than the project still has are left out.
TEMPLATE READTEMP(const DataFiles& files, int number, const TemplateShape& shape);
/// Writes a template; both sides get the centre points of the right side.
void WRITETEMP(ProjectUpdate& update, int number, const TEMPLATE& design);

/// The label library, which lives with the programs and serves every project.
inline constexpr const char* KLLABELS = "KLLABELS.LIB";
constexpr int label_count = 100;
using ControlLabels = std::array<std::string, label_count>;

ControlLabels read_labels(Disk& disk, const std::string& path);
/// Commas part the labels, so one inside a label is written as a blank.
void write_labels(Disk& disk, const std::string& path, const ControlLabels& labels);

}  // namespace vorentis
