/*
 * Turns a back-test's settings into the short texts that stand for it in captions and reports.
 * NomesDosEstudos walks the panes and the automatic signals and hands each pane study to
 * EntradaDoPainel, which leaves "_" marks behind that NomesDosEstudos clears at the end. The
 * functions only read EntradaBacktest and keep no state, so they can be called in any order.
 */
#include "strategy/backtest/legenda_estrategia.h"

#include "indicadores/tabela_estudos.h"
#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

namespace {

std::string NomeDoEstudo(const std::string& texto) { return texto.substr(0, texto.find('{')); }

// With parametros, "IFR{14_70_30}" becomes "IFR (14,_70,_30)", and the caller's last step strips
// the "_". The mark stays until then so that "_0" can tell a parameter starting with 0 from a 0
// inside a number such as 70. A trailing zero leaves ",)", which is closed up to ")".
std::string EntradaDoPainel(const std::string& texto, bool parametros) {
  if (!parametros) return NomeDoEstudo(texto);
  std::string s = texto;
  s = Substitui(s, "_", ",_");
  const size_t chave = s.find('{');
  std::string p = chave == std::string::npos ? std::string() : s.substr(chave + 1);
  for (const char* c : {"}", "[", "]"}) p = Substitui(p, c, "");
  p = Substitui(p, "_0", "");
  std::string entrada = NomeDoEstudo(texto) + " (" + p + ")";
  entrada = Substitui(entrada, ",,", "");
  entrada = Substitui(entrada, ",)", ")");
  return entrada;
}

}  // namespace

std::string NomesDosEstudos(const EntradaBacktest& e, bool parametros) {
  std::string nomes;
  if (e.cboGraf2ComEstudo)
    for (int p = 0; p < 3; ++p)
      if (e.painelVisivel[p] && (e.MascaraCompra[p] == 1 || e.MascaraVenda[p] == 1) && !e.estudoPainel[p].empty())
        nomes += EntradaDoPainel(e.estudoPainel[p], parametros) + " / ";
  // Pane index 3 names its own study only while no automatic signal is on; otherwise the signal
  // chosen below speaks for it.
  bool algumAuto = false;
  for (bool b : e.autoSinal) algumAuto = algumAuto || b;
  if (!e.estudoPainel[3].empty() && !algumAuto) nomes += EntradaDoPainel(e.estudoPainel[3], parametros) + " / ";
  if (e.MascaraCompra[3] == 1 || e.MascaraVenda[3] == 1) {
    // The automatic signals in the order of their flags: studies of the
    // table of studies, named as the strategy window names them, and the
    // chart's own marks.
    const std::string_view automaticos[6] = {
        NomeNaEstrategia("AgulhadasDidi"), "Linha de Tendência", NomeNaEstrategia("SAR"),
        NomeNaEstrategia("HiLo"),          "Triângulo",          "Topos e Fundos"};
    for (int k = 0; k < 6; ++k)
      if (e.autoSinal[k]) {
        nomes += std::string(automaticos[k]) + " / ";
        // One signal is named at most: with flags 2 and 3 both on, only the "SAR" entry appears.
        break;
      }
  }
  if (parametros) nomes = Substitui(nomes, "_", "");
  return nomes;
}

// fVar is indexed by parameter first and strategy second. Each parameter is written with a leading
// ", ", so strategy 1 with 12 and 26 gives "1(, 12, 26) " and the last replacement turns "(, "
// into "(".
std::string TextoDosParametros(const EntradaBacktest& e) {
  std::string t;
  for (int s = 0; s < 4; ++s) {
    bool algum = false;
    for (int p = 0; p < 4; ++p) algum = algum || e.fVar[p][s] > 0;
    if (!algum) continue;
    t += std::to_string(s + 1) + "(";
    for (int p = 0; p < 4; ++p)
      if (e.fVar[p][s] > 0) t += ", " + TextoNumero(e.fVar[p][s]);
    t += ") ";
  }
  t = Substitui(t, "(, ", "(");
  return t;
}

std::string PapelDoGrafico(const EntradaBacktest& e) {
  if (!e.cboPeriodo.empty() && e.cboPeriodo[0] == 'I') return e.simbolo + "." + e.cboIntra;
  return e.simbolo + "." + e.cboPeriodo.substr(0, 1);
}

}  // namespace qv
