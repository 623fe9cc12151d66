#pragma once

#include <string>

namespace vorentis {

/// The shared state record: all that one program hands to the next, apart from the project files.
struct COMVAR {
    int DXFSTYLE = 0;       ///< DXF text style in host runs: 0 = "LEROY", otherwise "STANDARD"
    int RUNMODE = 0;        ///< above 0 = started by a host program, not by the menu
    int CARRY3 = 0;         ///< other than 0 or 1 = the third title set
    int TWOALIGN = 0;       ///< 1 = the design alignment has a section set of its own
    std::string JOBCODE;    ///< project code, part of every data file's name
    int FUNCODE = 0;        ///< the function a program is started for; for KLEROR, the program that failed
    int SPARE7 = 0;         ///< carried through
    std::string PROJTITLE;  ///< project title
    std::string OPERNAME;   ///< operator name
    std::string OKMARK;     ///< "OK" when the record is valid
    std::string DATADIR;    ///< prefix of every data file's name: empty, or ending in a backslash
    int PAGELEN = 0;        ///< printer lines per page; negative = full header on the first page only
    float PLOTTERID = 0;    ///< plotter model code
    int ERRNUM = 0;         ///< number of the last unexpected error
    float ERRLINE = 0;      ///< source line of that error
    std::string UNITS;      ///< "FT" = feet, anything else = metres
    int DECIMALS = 0;       ///< decimals shown and entered
    std::string PRNSETUP;   ///< sent to the printer before a report
    std::string LENFMT;     ///< mask of lengths, offsets and elevations
    std::string STAFMT;     ///< mask of stations and coordinates
    int NUMLKPREF = 0;      ///< 0 = the field editor manages Num Lock
    int FGCOLOR = 7;        ///< normal text colour
    int BGCOLOR = 0;        ///< background colour
    int HICOLOR = 15;       ///< highlight colour
    int PLOTPORT = 0;       ///< 2 = COM2, anything else = COM1

    bool operator==(const COMVAR&) const = default;

    bool in_feet() const { return UNITS == "FT"; }
    bool host_run() const { return RUNMODE > 0; }
    /// The comparison tolerance: a tenth of the last decimal shown.
    double TOL() const;
};

/// Calls `visit` with the 25 values, in the order in which they are stored.
decltype(auto) with_fields(auto& s, auto visit) {
    return visit(s.DXFSTYLE, s.RUNMODE, s.CARRY3, s.TWOALIGN, s.JOBCODE, s.FUNCODE, s.SPARE7, s.PROJTITLE, s.OPERNAME,
                 s.OKMARK, s.DATADIR, s.PAGELEN, s.PLOTTERID, s.ERRNUM, s.ERRLINE, s.UNITS, s.DECIMALS, s.PRNSETUP,
                 s.LENFMT, s.STAFMT, s.NUMLKPREF, s.FGCOLOR, s.BGCOLOR, s.HICOLOR, s.PLOTPORT);
}

}  // namespace vorentis
