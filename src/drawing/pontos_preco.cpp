/*
 * Converts between the price pane's own units and the bars, prices and dates of its series.
 * Across, 100 units span the Dias bars in view, counted from Co; upwards, y 10 to 110 spans Minimo
 * to Maximo. Slots past the last bar get projected dates, so a date can be turned into a place
 * there and back again.
 */
#include "drawing/pontos_preco.h"

#include "common/conversoes.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

namespace {

// Bounds both the dates given out and the search in XDaData, so the two must share it.
constexpr int kDatasProjetadas = 300;

float Fracao(const PainelPreco& p, double x) {
  return static_cast<float>(p.visao.Dias) * static_cast<float>(x) / 100.0f;
}

std::chrono::sys_days DiasDe(int32_t amd) {
  using namespace std::chrono;
  return sys_days(year_month_day(year(amd / 10000), month(static_cast<unsigned>(amd / 100 % 100)),
                                 day(static_cast<unsigned>(amd % 100))));
}

int32_t AmdDe(std::chrono::sys_days d) {
  using namespace std::chrono;
  const year_month_day ymd(d);
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// The slot `passos` bars after the last one, in the chart's period: trading
// days skip the weekend, weeks and months follow the calendar, intraday
// bars add their interval.
DataBarra Projeta(const PainelPreco& p, int passos) {
  using namespace std::chrono;
  DataBarra ultima = p.serie.DataDe(p.serie.n());
  sys_days d = DiasDe(ultima.dia);
  switch (p.periodo) {
    case Periodo::Semanal:
      d += days(7 * passos);
      break;
    // Lands on day 1, which exists in every month: 31 January plus one step gives 1 February.
    case Periodo::Mensal: {
      year_month_day ymd(d);
      year_month m = year_month(ymd.year(), ymd.month()) + months(passos);
      d = sys_days(year_month_day(m.year(), m.month(), day(1)));
      break;
    }
    // Hours are packed as HHMMSS and the seconds dropped: 175500 plus two 5-minute steps gives
    // 180500. Minutes past midnight carry into the day.
    case Periodo::Intraday: {
      const int intervalo = p.intervalo > 0 ? p.intervalo : 1;
      long minutos = (ultima.hora / 10000) * 60 + ultima.hora / 100 % 100 + static_cast<long>(passos) * intervalo;
      d += days(minutos / (24 * 60));
      minutos %= 24 * 60;
      ultima.hora = static_cast<int32_t>((minutos / 60) * 10000 + (minutos % 60) * 100);
      ultima.forma = FormaData::HoraMinuto;
      break;
    }
    // Only weekdays count as steps, so one step from a Friday gives Monday.
    default:
      for (int k = 0; k < passos;) {
        d += days(1);
        const unsigned dia = weekday(d).c_encoding();
        if (dia != 0 && dia != 6) ++k;
      }
  }
  ultima.dia = AmdDe(d);
  if (p.periodo != Periodo::Intraday) {
    ultima.hora = 0;
    ultima.forma = FormaData::Dia;
  }
  return ultima;
}

}  // namespace

double ValorNaAltura(const PainelPreco& p, double y) {
  return p.visao.Minimo + (p.visao.Maximo - p.visao.Minimo) * (y - 10) / 100;
}

double PrecoNaAltura(const PainelPreco& p, double y) { return EscalaParaPreco(ValorNaAltura(p, y), p.escala); }

float PosicaoBarra(const PainelPreco& p, double x) { return Fracao(p, x) + static_cast<float>(p.visao.Co); }

int BarraDasFerramentas(const PainelPreco& p, double x) {
  return p.visao.Co + ArredondaParaCima(Fracao(p, x)).value_or(0);
}

int BarraDaLeitura(const PainelPreco& p, double x) {
  const int base = p.visao.ZZ ? 0 : p.visao.Co;
  return base + ArredondaParaBaixo(Fracao(p, x)).value_or(0) + 1;
}

// Halves round to the even number under the default rounding mode: with Co 20 and Dias 50, x 5
// (2.5 bars) gives bar 23.
int BarraDaSoltura(const PainelPreco& p, double x) {
  return p.visao.Co + 1 + static_cast<int>(std::nearbyint(static_cast<double>(p.visao.Dias) * x / 100));
}

std::string DataDaBarra(const PainelPreco& p, int k) {
  const int n = p.serie.n();
  if (k >= 1 && k <= n) return p.serie.Data(k);
  if (n < 1 || k <= n || k > n + kDatasProjetadas) return "";
  return TextoDataBarra(Projeta(p, k - n));
}

// Snaps to the bar's nearer extreme, a tie going to the low: between 10 and 14, 12 gives 10. Off
// the series, or when the extreme is 0, the price returns unchanged.
double PrecoMagnetico(const PainelPreco& p, double x, double preco) {
  const int b = BarraDasFerramentas(p, x);
  if (b < 1 || b > p.serie.n()) return preco;
  const double min = p.serie.Min(b), max = p.serie.Max(b);
  double r;
  if (preco <= min) r = min;
  else if (preco >= max) r = max;
  else r = preco <= (max + min) / 2 ? min : max;
  return r == 0 ? preco : r;
}

// Searches backwards, so the latest bar wins among equal dates. With Co 20 and Dias 50, bar 31
// gives x 20; a date not found gives -4, left of the view.
double XDaData(const PainelPreco& p, const std::string& data) {
  const int n = p.serie.n();
  int i = p.visao.Co - 1;
  for (int k = n + kDatasProjetadas; k >= p.visao.Co && k >= 1; --k) {
    if (!data.empty() && DataDaBarra(p, k) == data) {
      i = k;
      break;
    }
  }
  const double dias = p.visao.Dias > 0 ? p.visao.Dias : 1;
  return (i - p.visao.Co - 1) / (dias * 0.01);
}

double YDoPreco(const PainelPreco& p, double preco, char marcaLog) {
  return PrecoParaYEscala(preco, marcaLog == '1', p.escala.log, p.visao.Maximo, p.visao.Minimo, p.escala.chkLogTag);
}

}  // namespace qv
