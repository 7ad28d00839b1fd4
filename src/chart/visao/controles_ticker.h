#pragma once
// The ticker box txtTicker: what Enter does with its text, what a typed
// character and a text change do.
#include "chart/carga/carrega_papel.h"
#include "chart/visao/controles_cabecalho.h"

#include <string>
#include <string_view>

namespace qv {

class ProgramaDoBanco;
struct ServicosBusca;

// Upper case, blanks removed, an index or dollar futures code replaced by
// its current contract, the foreign-index aliases applied ("DJI" ".DJI",
// "NASDAQ" ".IXIC", "SP500" ".INX"). `busca`: what the contract look-up
// hands PegaURL.
std::string NormalizaTicker(const ServicosBusca& busca, std::string_view texto);

// What a ticker text asks for.
enum class PedidoTicker {
  Carteira,   // a text beginning "CART": the portfolio texts, nothing loaded
  Intervalo,  // a whole number 1 to 120: intraday bars of that many minutes
  Periodo,    // "D", "S", "M" or "I": that period of the symbol shown
  Simbolo,    // anything else: a symbol ("$" at the end: in dollars)
};
struct LeituraTicker {
  PedidoTicker pedido = PedidoTicker::Simbolo;
  std::string texto;     // the normalised text
  Periodo periodo = Periodo::Diario;  // of Periodo and Intervalo
  std::string intervalo;  // of Intervalo
};
LeituraTicker LeTicker(const ServicosBusca& busca, std::string_view texto);

// How Enter in the ticker box ended.
enum class FimTicker {
  Nada,          // nothing to load (empty text, a portfolio text)
  Carregou,      // the symbol (or period) asked for is shown
  SemHistorico,  // the symbol has no local history and none could be fetched: the chart stays
  Voltou,        // the load found no bars and went back to the previous symbol
  Falhou,        // the load stopped on a failure (avisoCarga says why)
};

// Enter in the ticker box, with the box's text in e.valores.ticker. After
// it the text equals the ticker tag (the symbol shown). A symbol without
// local history goes to the history download (up to three tries while it
// answers that it failed); when none brings history the chart is left as it
// was and e.aviso says so.
FimTicker AbreTicker(EstadoJanelaGrafico& e, const ServicosControles& g);

// Before the first load of a window: the symbol it starts on (the one its
// preferences stored) is obtained as a typed one is when the program folder
// does not hold its daily history yet (the symbols' databases are emptied at
// every start). IBOV, which comes from the main database, and an intraday
// start, which the load itself asks for, are left to the load.
void ObtemHistoricoInicial(EstadoJanelaGrafico& e, const ServicosControles& g);

// A character typed into the box, with the text left of the caret: the
// suggestion filter gets that text and the character in upper case.
void DigitaTicker(const std::string& esquerda, char32_t caractere, const ServicosControles& g);

// The box's text changed: true when the change should run the key handler
// (with key 0); a set lblInt tag swallows this one change and is emptied.
bool MudaTextoTicker(EstadoJanelaGrafico& e);

// The symbol part of a suggestion row "SYMBOL (period) - description".
std::string SimboloDaSugestao(std::string_view linha);


// Whether the symbol's database has daily rows (intraday: a tblPapel row).
bool TemHistoricoLocal(ProgramaDoBanco& banco, const std::string& simbolo, Periodo periodo);

}  // namespace qv
