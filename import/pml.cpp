/*
 * Runs the PML and Panchami lookups. PML2ML converts one code, with the next one when there is
 * one. scanPml walks a whole text, gathering runs of Latin codes and of converted glyphs, and
 * gives each run its font as the run closes.
 */
#include "import/pml.h"

#include "import/tables.h"

namespace pexira::import {
namespace {

const Lookup& lookupOfForm(PmlForm form) {
    return lookupOf(form == PmlForm::Pml ? tables::pml : tables::panchami);
}

}  // namespace

PmlOutput PML2ML(std::uint8_t code, std::optional<std::uint8_t> next, PmlForm form) {
    const char16_t pair[2] = {code, next ? char16_t(*next) : char16_t(0)};
    PmlOutput out;
    // With no next code the view has length 1, so no pair rule can reach past the end.
    out.consumed = lookupOfForm(form).convertAt(CodesView(pair, next ? 2 : 1), 0, 2, out.output);
    return out;
}

PmlScanResult scanPml(CodesView codes, PmlForm form, const CharFormat& malayalam, const CharFormat& english,
                      Progress& progress) {
    const Lookup& lookup = lookupOfForm(form);
    PmlScanResult result;
    MlText run;
    run.reserve(codes.size() + codes.size() / 4);
    bool latinRun = false;
    // A run is appended only when its kind changes or the scan ends, so each run gets a single
    // format.
    const auto flush = [&] {
        if (!run.empty()) result.text.append(run, latinRun ? english : malayalam);
        run.clear();
    };
    std::size_t pos = 0;
    while (pos < codes.size()) {
        progress.setPosition(pos, codes.size());
        if (progress.cancelled()) {
            result.cancelled = true;
            break;
        }
        const char16_t code = codes[pos];
        const bool latin = isPmlLatin(code);
        if (latin != latinRun) {
            flush();
            latinRun = latin;
        }
        if (latin) {
            run += code == u'^' ? u'-' : code;
            ++pos;
        } else if (code == u'\r' || code == u'\n') {
            // Each CR and each LF becomes CR LF, so a source CR LF yields two paragraph breaks.
            run += u"\r\n";
            ++pos;
        } else {
            pos += lookup.convertAt(codes, pos, 2, run);
        }
    }
    // Also reached after a cancel, so the partial result keeps the run that was in progress.
    flush();
    if (!result.cancelled) progress.setPosition(codes.size(), codes.size());
    return result;
}

}  // namespace pexira::import
