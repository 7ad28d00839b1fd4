#include "layout/osciladores_antigos.h"

#include <initializer_list>

namespace qv {
namespace {

struct Passo {
  const char* menu;   // the stem of the switch and pane keys
  const char* estudo;
  const char* valor1; // key of value 1; nullptr: "0"
  bool niveis;        // values 5 and 6 from the pane's reference levels
};

// In the order the conversion runs: a later study in the same pane replaces
// an earlier one.
constexpr Passo kPassos[] = {
    {"mnuOsc(3)", "Momento", "Mom=", false},
    {"mnuOsc(2)", "Índice de Força Relativa - IFR", "IFR=", true},
    {"mnuOsc(6)", "Estudo do Índice P/L (Preço por Lucro)", nullptr, false},
    {"mnuOsc(10)", "Commodity Channel Index (CCI)", "CCI=", true},
    {"mnuOsc(1)", "Estocástico Rápido", "ERL=", true},
    {"mnuOsc(0)", "Estocástico Lento", "ERL=", true},
    {"mnuOsc(4)", "On Balance Volume - OBV", nullptr, false},
    {"mnuDMI", "Movimento Direcional - DMI", "DMI=", false},
    {"mnuTrix", "Trix", "Trix=", false},
    {"mnuOsc(8)", "Índice de Força (Elder)", "IForca=", false},
};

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
  const bool macd = Ligado(l, "mnuMACD"), histo = Ligado(l, "mnuHisto");
  const std::string painelMacd = l.Texto("mnuMACD.Tag="), painelHisto = l.Texto("mnuHisto.Tag=");
  if (macd && histo && painelMacd == painelHisto) {
    Poe(paineis, painelHisto, Texto("M_ACD e Histograma M_ACD", {mm1, mm2, mms, "0", "0", "0", "0"}));
  } else {
    if (macd) Poe(paineis, painelMacd, Texto("MACD", {mm1, mm2, mms, "0", "0", "0", "0"}));
    if (histo) Poe(paineis, painelHisto, Texto("Histograma MACD", {mm1, mm2, mms, "0", "0", "0", "0"}));
  }
  for (const Passo& p : kPassos) {
    if (!Ligado(l, p.menu)) continue;
    const std::string painel = l.Texto(std::string(p.menu) + ".Tag=");
    const std::string v1 = p.valor1 ? l.Texto(p.valor1) : "0";
    const std::string sv = p.niveis ? l.Texto("SV(" + painel + ")=") : "0";
    const std::string sc = p.niveis ? l.Texto("SC(" + painel + ")=") : "0";
    Poe(paineis, painel, Texto(p.estudo, {v1, "0", "0", "0", sv, sc, "0"}));
  }
  // The Didi oscillator always comes back with its own periods.
  if (Ligado(l, "mnuOsc(7)"))
    Poe(paineis, l.Texto("mnuOsc(7).Tag="), Texto("Oscilador Didi", {"3", "8", "20", "0", "0", "0", "0"}));
  return paineis;
}

bool ChaveOsciladorAntigo(std::string_view chave) {
  for (std::string_view menu : {"mnuMACD", "mnuHisto", "mnuOsc(", "mnuDMI", "mnuTrix"})
    if (chave.starts_with(menu) && (chave.ends_with(".Checked=") || chave.ends_with(".Tag="))) return true;
  for (std::string_view k : {"MM1=", "MM2=", "MMS=", "Mom=", "IFR=", "CCI=", "ERL=", "DMI=", "Trix=", "IForca="})
    if (chave == k) return true;
  return chave.starts_with("SV(") || chave.starts_with("SC(");
}

}  // namespace qv
