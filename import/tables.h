// The source encodings' tables, one object per lookup, each written in the
// notation of text/table_notation.h in the file of its font family.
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
extern const LookupSpec chowara;
extern const LookupSpec prakash;
extern const LookupSpec anagha;
extern const LookupSpec mlp;
extern const LookupSpec matweb;
extern const LookupSpec pml;
extern const LookupSpec panchami;

// Unicode clipboard text: each UTF-16 code unit is a code.
extern const LookupSpec mlRevathi;
extern const LookupSpec kaveri;
extern const LookupSpec lalit;
extern const LookupSpec akruti;
extern const LookupSpec plassery;
extern const LookupSpec malayalee;
extern const LookupSpec akhila;
extern const LookupSpec oldMal;
extern const LookupSpec aarati;
// PonniB: the Windows-1252 byte of a character, 0x80 to 0xFF.
extern const LookupSpec ponniB;

// Replacement rows ("find | with") in the order they run.
std::span<const std::string_view> egSeries();
std::span<const std::string_view> vaartha();
std::span<const std::string_view> karthika();

}  // namespace pexira::import::tables
