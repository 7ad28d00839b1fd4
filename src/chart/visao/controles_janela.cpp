/*
 * Holds the decision rules of the window frame and its timers: most take plain values and return
 * what the window should do, without touching a control. Timer counts travel in and out as text,
 * so the caller must hand each result back on the next tick. Publishing a linked symbol is the
 * exception that reads and writes the settings store.
 */
#include "chart/visao/controles_janela.h"

#include "chart/carga/chaves_grafico.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"

#include <cctype>

namespace qv {

AcaoFm AcaoDoBotaoFm(int Index) {
  switch (Index) {
    case 9:
    case 13: return AcaoFm::Minimiza;
    case 10:
    case 14: return AcaoFm::Maximiza;
    case 11:
    case 15: return AcaoFm::Sai;
    case 16: return AcaoFm::FechaJanelas;
    default: return AcaoFm::Nenhuma;
  }
}

TiqueTimerPeriodo AcaoTimerPeriodo(std::string_view tag, bool buscaEmCurso, bool maximizada) {
  TiqueTimerPeriodo t;
  // Returns with roda still false, so the other fields hold defaults and mean nothing to the
  // caller.
  if (buscaEmCurso) return t;
  t.roda = true;
  if (tag == "4")
    t.menu = "a4";
  else if (tag == "5")
    t.menu = "mnuCoresFundo";
  else if (tag == "6")
    t.menu = "mnuVideos";
  else if (tag.empty())
    t.restauraPeriodo = true;
  t.imagemFm = maximizada ? 8 : 12;
  return t;
}

void PublicaVinculo(const std::string& simbolo, int monitor) {
  if (simbolo.empty()) return;
  // Following one symbol everywhere takes precedence: with both switches stored, only entry 0 is
  // written and the monitor is ignored.
  if (!LeConfig(kAplicacao, kSecaoPref, kChaveMnuVincular0).empty())
    GravaConfig(kAplicacao, kSecaoPref, "Vincular_Ativo(0)", simbolo);
  else if (!LeConfig(kAplicacao, kSecaoPref, "mnuVincular(1)").empty() && monitor >= 1)
    GravaConfig(kAplicacao, kSecaoPref, "Vincular_Ativo(" + std::to_string(monitor) + ")", simbolo);
}

void ClicaLblInt(const std::string& textoTicker, const ServicosLblInt& s) {
  // The code has to be in place before the finder opens, since it is what the finder searches.
  s.marcaArquivo29(textoTicker);
  s.mnuAtivos();
}

TiqueTimerTi AcaoTimerTi(const EntradaTimerTi& e) {
  TiqueTimerTi t;
  // The tag also holds the tape's drag anchor: a text that is not a count
  // starts the count again.
  const auto lido = LeInteiro(e.contagem);
  // Unreadable or negative text counts as 0, so the tick returns "100".
  long long ms = lido && *lido >= 0 ? *lido : 0;
  ms += 100;
  // 60000 itself is kept, so the once-a-minute test below can match it; the next tick gives 60100
  // and wraps.
  if (ms > 60000) ms = 0;
  t.contagem = std::to_string(ms);
  t.moveFita = e.fitaVisivel;
  // The wrap to 0 follows the tick at 60000 at once: it does not run the
  // tape and news refresh a second time.
  if (e.fitaVisivel && ms > 0 && e.intervaloTi15 > 0 && ms % e.intervaloTi15 == 0) t.rodaTi15 = true;
  if (e.noticiasVisiveis && ms > 0 && ms % 60000 == 0) t.ligaNews2 = true;
  return t;
}

int PassoFita(int esquerda, int largura, int larguraFaixa) {
  esquerda -= 50;
  // With width 30, a left edge of -40 moves to -90 and ends at -60, so the tape restarts at
  // larguraFaixa. A right edge of exactly 0 does not restart it yet.
  return esquerda + largura < 0 ? larguraFaixa : esquerda;
}

std::string PalavraNoticia(std::string_view simbolo) {
  struct Raiz {
    std::string_view raiz, palavra;
  };
  static constexpr Raiz kRaizes[] = {{"IND", "IBOV#"},  {"WIN", "IBOV#"},  {"DOL", "DOLAR#"}, {"WDL", "DOLAR#"},
                                     {"WDO", "DOLAR#"}, {"BGI", "BOI#"},   {"CCM", "MILHO#"}, {"ICF", "CAFE#"}};
  static constexpr std::string_view kMeses = "FGHJKMNQUVXZ";
  for (const Raiz& r : kRaizes) {
    if (simbolo.substr(0, 3) != r.raiz) continue;
    const std::string_view resto = simbolo.substr(3);
    if (resto.empty()) return std::string(r.palavra);
    // The strict suffix keeps other symbols that share a root apart: "WINJ24" gives "IBOV#", but
    // "WINE24" falls through to "WINE24#" because E is not a month letter.
    if (resto.size() == 3 && kMeses.find(resto[0]) != std::string_view::npos &&
        std::isdigit(static_cast<unsigned char>(resto[1])) && std::isdigit(static_cast<unsigned char>(resto[2])))
      return std::string(r.palavra);
  }
  return std::string(simbolo) + "#";
}

std::optional<CoresNoticias> CoresDaBarraDeNoticias(int indice) {
  switch (indice) {
    case 0: return CoresNoticias{0xFFFFF0, 0x0000FF};
    case 1: return CoresNoticias{0x0000FF, 0xFFFFFF};
    case 2: return CoresNoticias{0x000000, 0xC0FFC0};
    case 3: return CoresNoticias{0xFF0000, 0xFFFFFF};
    // An index outside 0 to 3 gives no colours, so the caller must test the result before using
    // it.
    default: return std::nullopt;
  }
}

}  // namespace qv
