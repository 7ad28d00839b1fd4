/*
 * Reads the ticker box's text as a portfolio, interval, period or symbol request and carries it
 * out. AbreTicker normalises and classifies the text with LeTicker, gets missing history for a
 * symbol through ObtemHistorico, then loads and lets FimDaCarga judge the result. The ticker tag
 * names the symbol on show, and the box text is set back to it after a load. The remaining
 * functions serve typing, suggestions and the window's first load.
 */
#include "chart/visao/controles_ticker.h"

#include "chart/carga/abre_consulta.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/visao/controles_periodo.h"
#include "chart/carga/objetos_papel.h"
#include "common/conversoes.h"
#include "common/sessao.h"
#include "data/servicos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"

#include <cctype>

namespace qv {

namespace {

constexpr int kTentativasDownload = 3;
constexpr int kEsperaDownloadMs = 3000;

// The symbol has local history, or the download window brought it.
bool ObtemHistorico(EstadoJanelaGrafico& e, const std::string& simbolo, const ServicosControles& g) {
  // The local look-up uses the symbol without its dollar mark, while the download request below
  // keeps the symbol as given.
  const std::string base = SimboloSemDolar(simbolo);
  if (g.temHistorico(base, e.valores.periodo)) return true;
  // The request reads symbol-period@zoom£interval; the two escaped bytes are "£" in UTF-8.
  const std::string pedido = simbolo + "-" + std::string(TextoPeriodo(e.valores.periodo)) + "@" + e.zoom +
                             "\xC2\xA3" + e.valores.intervalo;
  // Only a failed answer is tried again; SemDados ends the loop at once. The wait falls between
  // tries and not after the last, so three failures cost two waits, 6 seconds.
  for (int tentativa = 1; tentativa <= kTentativasDownload; ++tentativa) {
    GravaConfig(kAplicacao, kSecaoPref, kChaveIntraC, std::to_string(e.valores.janela) + "-1");
    const RespostaDownload r = g.baixaHistorico(pedido);
    if (r == RespostaDownload::Obteve) return true;
    if (r == RespostaDownload::SemDados) return false;
    if (tentativa < kTentativasDownload) g.esperaTentativa(kEsperaDownloadMs);
  }
  return false;
}

// Judges a load by the symbol the tag holds afterwards, not by the load's result alone. The box
// text is restored first, so it matches the chart on each of the three outcomes.
FimTicker FimDaCarga(EstadoJanelaGrafico& e, FimCarga fim, const std::string& pedido) {
  e.valores.ticker = e.tagTicker;
  if (fim == FimCarga::Falhou) {
    e.aviso = pedido + ": " + e.avisoCarga;
    return FimTicker::Falhou;
  }
  // A completed load that left another symbol in the tag counts as Voltou. Case is ignored in the
  // comparison.
  if (fim != FimCarga::Carregada || Maiusculas(e.tagTicker) != Maiusculas(pedido)) {
    e.aviso = pedido + ": sem cotações";
    return FimTicker::Voltou;
  }
  return FimTicker::Carregou;
}

}  // namespace

std::string NormalizaTicker(const ServicosBusca& busca, std::string_view texto) {
  std::string t;
  for (char c : texto)
    if (c != ' ') t.push_back(c);
  // The aliases below are compared with what the contract look-up returns, so they must follow it,
  // and they rely on the upper case.
  t = BuscaContratos(busca, Maiusculas(t));
  if (t == "DJI") return ".DJI";
  if (t == "NASDAQ") return ".IXIC";
  if (t == "SP500") return ".INX";
  return t;
}

LeituraTicker LeTicker(const ServicosBusca& busca, std::string_view texto) {
  LeituraTicker l;
  l.texto = NormalizaTicker(busca, texto);
  const std::string& t = l.texto;
  // The tests run from special to general, and what none of them claims stays a symbol. "121" is
  // out of the interval range and so becomes a symbol, and a symbol beginning with "CART" cannot
  // be opened from here.
  if (t.compare(0, 4, "CART") == 0) {
    l.pedido = PedidoTicker::Carteira;
  } else if (SoDigitos(t) && t.size() <= 3 && std::stoi(t) >= 1 && std::stoi(t) <= 120) {
    l.pedido = PedidoTicker::Intervalo;
    l.periodo = Periodo::Intraday;
    // Converting to a number and back drops leading zeros: "005" gives "5".
    l.intervalo = std::to_string(std::stoi(t));
  } else if (t == "D" || t == "S" || t == "M" || t == "I") {
    l.pedido = PedidoTicker::Periodo;
    l.periodo = t == "D" ? Periodo::Diario : t == "S" ? Periodo::Semanal : t == "M" ? Periodo::Mensal : Periodo::Intraday;
  }
  return l;
}

FimTicker AbreTicker(EstadoJanelaGrafico& e, const ServicosControles& g) {
  e.aviso.clear();
  const LeituraTicker l = LeTicker(g.busca(), e.valores.ticker);
  e.valores.ticker = l.texto;
  if (l.texto.empty()) {
    e.valores.ticker = e.tagTicker;
    return FimTicker::Nada;
  }
  // With no symbol loaded yet, the interval and period requests act on IBOV.
  const std::string mostrado = e.tagTicker.empty() ? "IBOV" : e.tagTicker;

  switch (l.pedido) {
    case PedidoTicker::Carteira:
      // A portfolio's chart has no drawing in this system: its text loads
      // nothing.
      return FimTicker::Nada;

    case PedidoTicker::Intervalo: {
      // The box goes back to the symbol; the lblInt tag keeps that change of
      // its text from running the key handler.
      e.tagLblInt = "1";
      e.valores.ticker = mostrado;
      MudaTextoTicker(e);
      // The fields are set directly instead of through EscolhePeriodo, whose click would run a
      // reload of its own. The window's period preference is therefore not rewritten here.
      e.valores.intervalo = l.intervalo;
      e.valores.periodo = Periodo::Intraday;
      e.optPeriodo = static_cast<int>(Periodo::Intraday);
      e.intraHabilitado = true;
      e.rotuloPeriodo = l.intervalo;
      GravaConfig(kAplicacao, kSecaoPref, ChaveIntra(e.valores.janela, e.tagTicker), l.intervalo);
      return FimDaCarga(e, CarregaPapel(e, g.carga()), mostrado);
    }

    case PedidoTicker::Periodo: {
      // The box's click stores the period; its own reload is left out, so
      // the chart loads once.
      e.visao.IgnoraEventos = true;
      // ClicaPeriodo clears IgnoraEventos as it ends, so the flag covers this call alone and the
      // next click reloads as usual.
      EscolhePeriodo(e, l.periodo, g);
      // "D" stays in the box: on a daily chart the load takes it as the
      // request to fetch the shown symbol's history again.
      e.valores.ticker = l.periodo == Periodo::Diario ? "D" : mostrado;
      return FimDaCarga(e, CarregaPapel(e, g.carga()), mostrado);
    }

    case PedidoTicker::Simbolo:
      break;
  }

  const std::string simbolo = l.texto;
  // History is secured before the load touches anything, so a failure here leaves the current
  // chart in place.
  if (!ObtemHistorico(e, simbolo, g)) {
    e.valores.ticker = e.tagTicker;
    e.aviso = simbolo + ": sem dados";
    g.focoP();
    return FimTicker::SemHistorico;
  }
  const FimTicker fim = FimDaCarga(e, CarregaPapel(e, g.carga()), simbolo);
  if (fim != FimTicker::Carregou) return fim;
  // Reached only once the new symbol is on show. The old symbol's objects are removed before the
  // new list replaces e.objetos.
  g.apagaObjetosTicker();
  e.objetos = LeObjetosPapel(e.tagTicker);
  g.publicaSimbolo(e.tagTicker);
  if (SessaoAtual().ModoTeste != "Teste")
    GravaConfig(kAplicacao, kSecaoGrafAbertPapel, std::to_string(e.valores.janela), e.tagTicker);
  return fim;
}

void DigitaTicker(const std::string& esquerda, char32_t caractere, const ServicosControles& g) {
  // Control characters such as Enter and Backspace do not reach the filter.
  if (caractere < 32) return;
  std::string c;
  if (caractere < 0x80) {
    c.push_back(static_cast<char>(caractere));
  } else if (caractere < 0x800) {
    // Two-byte UTF-8: "Ç" (U+00C7) becomes C3 87.
    c.push_back(static_cast<char>(0xC0 | (caractere >> 6)));
    c.push_back(static_cast<char>(0x80 | (caractere & 0x3F)));
  } else {
    return;  // no symbol carries such a character
  }
  g.filtraSugestoes(Maiusculas(esquerda + c));
}

bool MudaTextoTicker(EstadoJanelaGrafico& e) {
  // The tag works once: AbreTicker sets it just before its own change of the text, and this call
  // uses it up.
  if (!e.tagLblInt.empty()) {
    e.tagLblInt.clear();
    return false;
  }
  return true;
}

std::string SimboloDaSugestao(std::string_view linha) {
  // Without " (" the position is npos and the whole row is kept. "ABCD3 (Diário) - x" gives
  // "ABCD3".
  const size_t p = linha.find(" (");
  std::string_view s = linha.substr(0, p);
  s = AparaEspacos(s);
  return std::string(s);
}

void ObtemHistoricoInicial(EstadoJanelaGrafico& e, const ServicosControles& g) {
  const std::string simbolo(AparaEspacos(e.valores.ticker));
  if (simbolo.empty() || e.valores.periodo != Periodo::Diario) return;
  // The dollar mark is dropped first, so "IBOV$" is left to the load as well.
  if (Maiusculas(SimboloSemDolar(simbolo)) == "IBOV") return;
  // A symbol that cannot be obtained is left to the load, which falls back.
  ObtemHistorico(e, simbolo, g);
}

bool TemHistoricoLocal(ProgramaDoBanco& banco, const std::string& simbolo, Periodo periodo) {
  if (simbolo.empty()) return false;
  // Intraday needs just the symbol's row; the other periods, weekly and monthly included, need a
  // tblCot row with an opening price.
  if (periodo == Periodo::Intraday) return ConsultaPapelExiste(banco, simbolo, simbolo);
  return !AbreConsulta(banco, "SELECT Papel FROM tblCot WHERE Papel = ? AND Abert IS NOT NULL LIMIT 1", 1, simbolo,
                       {simbolo})
              .Vazio();
}

}  // namespace qv
