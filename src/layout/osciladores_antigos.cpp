#include "layout/osciladores_antigos.h"

#include "indicadores/tabela_estudos.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace qv {
namespace {

// The studies an old layout may switch on, in the order the conversion runs
// (a later study in the same pane replaces an earlier one): rows of the
// table of studies, and the price/earnings study, which has none.
constexpr std::string_view kPassos[] = {"Momento", "IFR", "", "CCI", "EstocasticoRapido",
                                        "EstocasticoLento", "OBV", "DMI", "Trix", "ForcaElder"};
constexpr std::string_view kMenuPL = "mnuOsc(6)", kEstudoPL = "Estudo do Índice P/L (Preço por Lucro)";

struct Passo {
  std::string menu;      // the stem of the switch and pane keys
  std::string estudo;
  std::string valor1;    // key of value 1; empty: "0"
  bool niveis = false;   // values 5 and 6 from the pane's reference levels
};

Passo PassoDe(std::string_view id) {
  const DescricaoEstudo* e = EstudoDoId(id);
  if (!e) return {std::string(kMenuPL), std::string(kEstudoPL), "", false};
  return {std::string(e->menus[0]), std::string(e->nome), std::string(e->chaveAntiga), e->niveisAntigos};
}

bool Ligado(const LeitorLayout& l, const std::string& menu) { return l.Texto(menu + ".Checked=") == "True"; }

std::string Texto(const std::string& estudo, std::initializer_list<std::string> valores) {
  std::string t = estudo + "{[";
  bool primeiro = true;
  for (const std::string& v : valores) {
    if (!primeiro) t += '_';
    t += v;
    primeiro = false;
  }
  return t + "]}";
}

void Poe(std::array<std::optional<std::string>, 4>& paineis, const std::string& painel, std::string texto) {
  if (painel.size() == 1 && painel[0] >= '0' && painel[0] <= '3') paineis[static_cast<size_t>(painel[0] - '0')] = std::move(texto);
}

}  // namespace

std::array<std::optional<std::string>, 4> ConverteOsciladoresAntigos(const LeitorLayout& l) {
  std::array<std::optional<std::string>, 4> paineis;
  const std::string mm1 = l.Texto("MM1="), mm2 = l.Texto("MM2="), mms = l.Texto("MMS=");
  // The MACD and its histogram: one pane text for both when they shared a
  // pane, else one each.
  const Passo macd = PassoDe("MACD"), histo = PassoDe("HistogramaMACD");
  const bool comMacd = Ligado(l, macd.menu), comHisto = Ligado(l, histo.menu);
  const std::string painelMacd = l.Texto(macd.menu + ".Tag="), painelHisto = l.Texto(histo.menu + ".Tag=");
  if (comMacd && comHisto && painelMacd == painelHisto) {
    Poe(paineis, painelHisto, Texto(std::string(EstudoDoId("MACDeHistograma")->nome), {mm1, mm2, mms, "0", "0", "0", "0"}));
  } else {
    if (comMacd) Poe(paineis, painelMacd, Texto(macd.estudo, {mm1, mm2, mms, "0", "0", "0", "0"}));
    if (comHisto) Poe(paineis, painelHisto, Texto(histo.estudo, {mm1, mm2, mms, "0", "0", "0", "0"}));
  }
  for (std::string_view id : kPassos) {
    const Passo p = PassoDe(id);
    if (!Ligado(l, p.menu)) continue;
    const std::string painel = l.Texto(p.menu + ".Tag=");
    const std::string v1 = !p.valor1.empty() ? l.Texto(p.valor1) : "0";
    const std::string sv = p.niveis ? l.Texto("SV(" + painel + ")=") : "0";
    const std::string sc = p.niveis ? l.Texto("SC(" + painel + ")=") : "0";
    Poe(paineis, painel, Texto(p.estudo, {v1, "0", "0", "0", sv, sc, "0"}));
  }
  // The Didi oscillator always comes back with its own periods: the row's
  // defaults.
  const Passo didi = PassoDe("OscDidi");
  if (Ligado(l, didi.menu)) {
    const DescricaoEstudo& e = *EstudoDoId("OscDidi");
    std::string periodos[3];
    for (size_t k = 0; k < 3; ++k) periodos[k] = std::to_string(static_cast<int>(e.opcoes[k].padrao));
    Poe(paineis, l.Texto(didi.menu + ".Tag="),
        Texto(didi.estudo, {periodos[0], periodos[1], periodos[2], "0", "0", "0", "0"}));
  }
  return paineis;
}

bool ChaveOsciladorAntigo(std::string_view chave) {
  const bool doItem = chave.ends_with(".Checked=") || chave.ends_with(".Tag=");
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    for (std::string_view menu : e.menus) {
      // "mnuOsc(2)": every item of the array.
      const std::string_view raiz = menu.substr(0, menu.find('(') + (menu.find('(') != std::string_view::npos));
      if (doItem && chave.starts_with(raiz)) return true;
    }
    if (!e.chaveAntiga.empty() && chave == e.chaveAntiga) return true;
  }
  // The MACD's three periods.
  for (std::string_view k : {"MM1=", "MM2=", "MMS="})
    if (chave == k) return true;
  return chave.starts_with("SV(") || chave.starts_with("SC(");
}

}  // namespace qv
