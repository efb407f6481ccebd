// The source encodings' tables, one object per lookup, each written in the
// notation of notation.h in the file of its font family.
#pragma once

#include <span>
#include <string_view>

#include "import/lookup.h"

namespace pexira::import::tables {

extern const LookupSpec manorama;
extern const LookupSpec panchari;
extern const LookupSpec mlw;
extern const LookupSpec mlb;
extern const LookupSpec mlbw;
extern const LookupSpec thoolika;
extern const LookupSpec kalakaumudi;
extern const LookupSpec jsaroja;
extern const LookupSpec jaya;
extern const LookupSpec haritha;
extern const LookupSpec apsEml;
extern const LookupSpec kerala;
extern const LookupSpec shreelipi;
extern const LookupSpec shreelipi5;
extern const LookupSpec malayalam;
extern const LookupSpec malayalamAbe;
extern const LookupSpec jacobs;

// Replacement rows ("find | with") in the order they run.
std::span<const std::string_view> egSeries();
std::span<const std::string_view> vaartha();
std::span<const std::string_view> karthika();

}  // namespace pexira::import::tables
