#pragma once

namespace tavrolex {

// The source tables of a module (data/SOURCE-TABLES.md describes them), as the importers, the
// glosser, the usage tool and tavrolex-mkdata name them in their folders.
constexpr const char* kGreekTableName = "greek.tsv";
constexpr const char* kSynodalTableName = "synodal.tsv";
constexpr const char* kStrongsTableName = "strongs.tsv";
constexpr const char* kDictTableName = "dict.tsv";
constexpr const char* kCaptionTableName = "caption.tsv";

// Where each word line's gloss came from (tools/glosser/README.md): the glosser writes it beside
// its greek.tsv, the usage tool reads it.
constexpr const char* kGlossSourcesName = "gloss-sources.tsv";

}  // namespace tavrolex
