#include "programs/klhorz/storage.h"

#include "lib/project/terrain_mark.h"

namespace vorentis::klhorz {
namespace {

bool write_survey(ProjectUpdate& update, const AlignmentEdit& edit) {
    const Alignment alignment = edit.traverse.alignment();
    write_alignment(update, KLSAG, alignment);
    write_equations(update, KLSEQ, edit.equations);
    if (!edit.alignments_differ) {
        write_alignment(update, KLDAG, alignment);
        write_equations(update, KLDEQ, edit.equations);
    }
    return edit.changed;
}

bool lies_on(const AlignmentEdit& edit, const Alignment& other, double TOL) {
    return same_alignment(edit.traverse.alignment(), other, TOL, 10 * TOL);
}

/// The alignment in force and its equations are left alone: the sections still lie on them. New equations move the
/// stations of the sections as much as a new line does, unless the line is still the survey's and so takes its
/// equations.
bool write_design(ProjectUpdate& update, const AlignmentEdit& edit, double TOL) {
    const bool restationed =
        edit.equations != read_equations(update.files, KLDEQ) && !has_idle_equations(update.files, edit, TOL);
    const bool changed = restationed || !lies_on(edit, read_alignment(update.files, KLDAG), TOL);
    if (changed || edit.alignments_differ) {
        write_alignment(update, KLNAG, edit.traverse.alignment());
        write_equations(update, KLNEQ, edit.equations);
    } else {
        update.remove(KLNEQ);
    }
    return changed;
}

}  // namespace

AlignmentEdit LOADALIGN(const DataFiles& files, AlignmentRole role, double TOL) {
    AlignmentEdit edit{.role = role, .alignments_differ = files.exists(KLNAG), .traverse{{}, {}, TOL}};
    Alignment alignment;
    if (edit.is_design()) {
        alignment = read_alignment(files, edit.alignments_differ ? KLNAG : KLDAG);
        edit.survey_reference = read_alignment(files, KLSAG);
    } else {
        if (!files.exists(KLSAG)) return edit;
        alignment = read_alignment(files, KLSAG);
    }
    const std::string_view own_equations = edit.is_design() ? KLNEQ : KLSEQ;
    edit.equations = read_equations(files, edit.alignments_differ ? own_equations : KLDEQ);
    edit.traverse = Traverse(alignment,
                             edit.takes_superelevation() ? read_superelevation(files, alignment)
                                                         : std::vector<Superelevation>(alignment.size()),
                             TOL);
    return edit;
}

bool has_idle_equations(const DataFiles& files, const AlignmentEdit& edit, double TOL) {
    if (!edit.is_design() || !lies_on(edit, edit.survey_reference, TOL)) return false;
    return edit.equations != read_equations(files, edit.alignments_differ ? KLSEQ : KLDEQ);
}

bool save_alignment(const DataFiles& files, const AlignmentEdit& edit, double TOL) {
    if (edit.traverse.pis.empty()) return false;
    ProjectUpdate update(files);
    const bool changed = edit.is_design() ? write_design(update, edit, TOL) : write_survey(update, edit);
    if (edit.takes_superelevation()) write_superelevation(update, edit.traverse.superelevation());
    if (changed) discard_terrain_model(update);
    update.commit();
    return changed;
}

void restore_design_alignment(const DataFiles& files) {
    ProjectUpdate update(files);
    update.mirror(KLSAG, KLNAG);
    update.mirror(KLSEQ, KLNEQ);
    // Left behind, it would tilt the curves of the survey alignment, for which it was not designed.
    update.remove(KLSUP);
    update.commit();
}

}  // namespace vorentis::klhorz
