#pragma once

// What a project file holds: the surfaces, the sections, and where each section's points are stored.
// Surfaces go by their global number, from 1: the originals first, then the design, then the actual surfaces.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorentis {

constexpr int max_sections = 999;
constexpr int max_surfaces_per_class = 10;
constexpr int min_MNOP = 10;
constexpr int max_MNOP = 999;
/// The global number of the original ground.
constexpr int ground_surface = 1;

/// The design set always exists. The survey set holds the original surfaces along the survey alignment, once
/// the design alignment has moved away from it.
enum class SectionSet { design, survey };

/// The set that `FUNCODE` asks for, in the programs that offer both.
constexpr SectionSet set_for_function(int FUNCODE) { return FUNCODE == 2 ? SectionSet::survey : SectionSet::design; }

enum class SurfaceClass { original, design, actual };
inline constexpr std::array surface_classes{SurfaceClass::original, SurfaceClass::design, SurfaceClass::actual};

/// "ORIGINAL", "DESIGN" or "ACTUAL".
std::string class_word(SurfaceClass kind);

/// A file code of two letters and the digit of a surface's number within its class: the tenth has "0".
std::string numbered_code(std::string_view letters, int number_in_class);

/// One surface. Only an original surface, which is the top of a material, has more than a name.
struct SURFROW {
    std::string name;
    int compaction = 0;     ///< percent, -99 to 100; negative for shrinkage
    bool stripped = false;  ///< removal method "S": the material is removed under fills as well
    bool absolute = false;  ///< boundary type "A"; otherwise the layer runs parallel to the ground
    bool operator==(const SURFROW&) const = default;

    bool named_undercut() const { return name.starts_with("UNDERCUT"); }
    bool named_overbreak() const { return name.starts_with("OVERBREAK"); }
};

enum class SectionKind { regular, phantom, control };

/// One cross-section, and the record that holds it in each surface's files.
struct XSECROW {
    double station = 0;  ///< equated
    SectionKind kind = SectionKind::regular;
    std::vector<int> records;  ///< one for each surface; never negative, 0 = no data
    bool operator==(const XSECROW&) const = default;

    int record(int surface) const { return records[surface - 1]; }
    int& record(int surface) { return records[surface - 1]; }
    bool has_data(int surface) const { return record(surface) > 0; }
    bool phantom() const { return kind == SectionKind::phantom; }
    bool control() const { return kind == SectionKind::control; }
};

/// The free records of one surface's files.
struct NEXTREC {
    int never_used = 1;
    std::vector<int> freed;
    bool operator==(const NEXTREC&) const = default;

    /// The record freed last or, when there is none, a new one.
    int take();
};

/// One section set of a project.
struct Project {
    SectionSet set = SectionSet::design;
    int MNOP = 40;  ///< the most points that one surface of a section may have
    int NO = 0;     ///< number of original surfaces
    int ND = 0;     ///< number of design surfaces
    int NA = 0;     ///< number of actual surfaces
    std::vector<SURFROW> surfaces;
    std::vector<XSECROW> sections;
    std::vector<NEXTREC> free_records;  ///< one list for each surface
    bool operator==(const Project&) const = default;

    /// Number of sections.
    int NX() const { return static_cast<int>(sections.size()); }
    /// Number of surfaces of all classes.
    int NS() const { return NO + ND + NA; }
    /// The last surface that has files in this set: the survey set lists them all, but stores only the originals.
    int last_stored_surface() const { return set == SectionSet::survey ? NO : NS(); }

    const SURFROW& surface(int number) const { return surfaces[number - 1]; }
    SURFROW& surface(int number) { return surfaces[number - 1]; }
    /// The class and the name: "ORIGINAL TOPSOIL".
    std::string full_name(int number) const { return class_word(class_of(number)) + ' ' + surface(number).name; }
    int count(SurfaceClass kind) const;
    SurfaceClass class_of(int surface) const;
    int number_in_class(int surface) const;
    int global_number(SurfaceClass kind, int number_in_class) const;
    int design_surface(int number_in_class) const { return NO + number_in_class; }
    int actual_surface(int number_in_class) const { return NO + ND + number_in_class; }

    /// The file codes of a surface in this set: "RE1", "PS2", "SE1"; "RH1", "PH2", "SH1".
    std::string point_code(int surface) const;
    std::string height_code(int surface) const;

    /// Appends a surface without data to a class, and returns its global number.
    int add_surface(SurfaceClass kind, SURFROW row);
    /// A section without data on any surface, to be put into `sections`.
    XSECROW blank_section(double station, SectionKind kind = SectionKind::regular) const;
    /// The section's record on a surface, taken from the free list if it has none yet.
    int allocate_record(XSECROW& section, int surface);
    /// Gives the section's record on a surface, if any, back to the free list.
    void free_record(XSECROW& section, int surface);
    /// Deletes the section at an index from 0, and frees its records.
    void delete_section(int index);
};

/// The project as it starts: the ground, named "SURFACE", and no sections.
Project empty_project(int MNOP);

}  // namespace vorentis
