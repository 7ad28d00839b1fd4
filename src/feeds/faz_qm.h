#pragma once
// FazQM: a live quote record (Quorvex\Feeder\<symbol>, ten fields joined by
// "-": symbol, last, change in hundredths of a percent with "m" for its
// minus, open, high, low, quantity, trades, money, and the quote time
// dd/mm/yyyy hh:mm:ss after the ninth "-"; prices and money in hundredths)
// applied to the last bar of a chart window between full updates, with the
// readouts that follow it. A record that cannot be applied locally (a
// breakout of the bar's range, a gap of days, a new day of a daily chart, a
// new month, the end of an intraday bar) asks for the full live update.
#include <string>
#include <string_view>

#include "chart/janela/ligacoes_janela.h"

namespace qv {

// The record's change field as the data line shows it: "m125" -> "-1,25%",
// "40" -> "+0,40%".
std::string TextoVariacao(std::string_view campo);

// The quote time as the chart writes it: a four-digit year 20yy becomes yy
// ("05/07/2013 10:31:02" -> "05/07/13 10:31:02"); NULs and outer blanks go.
std::string CarimboCotacao(std::string_view campo);

// The price of a dollarised chart in hundredths of a dollar: v over the
// rate (reais per dollar x 10000, 10000 when `dolarUlt` or when the rate is
// not a number), rounded to two decimals, halves to even.
double EmDolares(double v, std::string_view dolarServidor, bool dolarUlt);

// Whether the after-market cut drops a record at hh:mm of a live date.
bool CortaAfterQM(std::string_view dataViva, int hora, int minuto, std::string_view titulo,
                  std::string_view semAfterB, std::string_view logHVerao);

void FazQM(JanelaAoVivo& j, const std::string& cotDia, bool intraday);

// The readouts of the live quote (the data line, the last-quote label).
// H is the symbol key and the period label: "PETR4 (D)" or "PETR4 (15)".
std::string CabecalhoLeitura(const JanelaAoVivo& j);

struct LeituraQM {
  double ultimo = 0, abert = 0, max = 0, min = 0;  // hundredths, converted
  std::string qtd, neg, reais;                     // texts of fields 7 to 9
  std::string variacao, carimbo;
};

// True when the data line already shows newer data of this symbol.
bool ConfereLeitura(JanelaAoVivo& j, const LeituraQM& l);
void MontaLeitura(JanelaAoVivo& j, const LeituraQM& l);
void MarcaUltCot(JanelaAoVivo& j, const std::string& t);
void SuspendeUltCot(JanelaAoVivo& j);
void RefazLeituraDiaria(JanelaAoVivo& j);

}  // namespace qv
