#pragma once
// The feature-search index of the chart's study search box: every study,
// signal and help item of the Studies menu by name, with where it sits in
// the menus and the id of the command it runs. Entries are "name|menu
// path|id", each closed by "£"; the fixed part has ids 1 to 141 and the
// custom studies (written by the custom-study menu builder) ids from 300.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The fixed part: the same text on every call.
std::string MontaIndiceFuncoes();

// The menu item whose command an id runs: the item (or item array) of the
// menu container and its index (-1 for an item that stands alone). A search
// row runs exactly what choosing that item runs, forwarding included.
struct ComandoBusca {
  std::string_view item;
  int indice = -1;
};

// Nothing for 0 and for the ids no entry names; custom ids (300 up) go to
// the study arrays mnuEstPers3 to mnuEstPers9 (900 and above all to 9).
std::optional<ComandoBusca> ComandoDoIdBusca(long id);

}  // namespace qv
