#pragma once
// A whole chart-window layout as a value: what the chart applies of it
// (studies, symbol, view and drawn objects) and, kept as read, the keys that
// belong to parts of the program that take them later (strategy, robot,
// alarms, averages and display; embedded custom studies), so that opening
// and saving again loses none of them.
#include "layout/chaves_estudos.h"
#include "layout/chaves_medias.h"
#include "layout/chaves_simbolo.h"
#include "layout/estudos_embutidos.h"
#include "layout/texto_layout.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct ConteudoLayout {
  ItensLayout anteriores;   // the strategy, robot and alarm keys, as read
  MediasLayout medias;
  EstudosLayout estudos;
  SimboloLayout simbolo;
  ItensLayout estudosPers;  // "Estudo_Pers_Nome_<k>=" and "Estudo_Pers_<k>=", as read
  std::vector<EstudoEmbutido> embutidos;  // the studies 1 to 4 an opening may write back
  bool operator==(const ConteudoLayout&) const = default;
};

struct LeituraConteudo {
  std::optional<ConteudoLayout> conteudo;
  std::string versao;   // unscrambled token of a keyed layout
  RecusaLayout recusa;  // why there is no content
};

// Parses the whole text first; nothing is half-read: a refused text gives no
// content at all.
LeituraConteudo LeConteudoLayout(std::string_view texto);
// The layout text of the current version.
std::string EscreveConteudoLayout(const ConteudoLayout& c);

}  // namespace qv
