#pragma once
// The service's release list of quote files and the choice of what is still
// to be installed.
//
// The list is text in Windows-1252: each item closed by "£" (byte 0xA3). A
// daily item is "z" + yyyymmdd + ".zip"; any other item is a history archive
// ("tsih010.zip"). Reading stops at an empty item and at text after the last
// "£", which is never taken.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr char kFimItemLiberacao = '\xA3';
inline constexpr size_t kMaxItensPendentes = 1000;

std::vector<std::string> ItensLiberacao(std::string_view lista);

// The list that reads back as `itens` (each closed by "£").
std::string EscreveListaLiberacao(const std::vector<std::string>& itens);

bool EhItemDiario(std::string_view item);

// "hist" + the last three characters of the item with ".zip" taken out +
// ".dat": tsih010.zip gives hist010.dat.
std::string ArquivoHistDoItem(std::string_view item);

struct EscolhaPendentes {
  std::vector<std::string> itens;  // in list order, at most kMaxItensPendentes
  bool historicoPendente = false;
  bool excedeu = false;            // more were pending than are kept
};

// `instalados`: the Data of every install row that does not begin with
// "tsih"; `marcador`: the history marker row's Data, empty when none. The
// anchor is the marker, or else the list's last history item; items before
// it are passed over, the anchor is taken only without a marker.
EscolhaPendentes EscolhePendentes(std::string_view lista, const std::set<std::string>& instalados,
                                  const std::string& marcador);

}  // namespace qv
