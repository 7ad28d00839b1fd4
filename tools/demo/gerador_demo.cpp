/*
 * Makes up a market history from fixed seeds and stores it as a quote database and as intraday
 * texts in the configuration. The trading days give daily bars, the index bars give the future's
 * bars, and each daily bar can be split into minutes that add up to it. CriaBancoDemo and
 * GravaIntradayDemo each generate the bars anew, so they agree only while both start from the same
 * first day and take the symbols in table order, the index before the future. Prices and money are
 * whole hundredths throughout. The remaining functions decide whether a folder needs the demo,
 * make its folders and pick the last day to generate.
 */
#include "gerador_demo.h"

#include "common/embaralha.h"
#include "platform/temporarios.h"
#include "platform/numeros.h"
#include "data/con_db.h"
#include "platform/banco_dados.h"
#include "platform/relogio.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace qv::demo {
namespace {

namespace fs = std::filesystem;

// splitmix64: small, fast and the same on every machine, unlike the
// distributions of <random>, whose output the standard leaves open.
class Sorteio {
 public:
  explicit Sorteio(uint64_t semente) : estado_(semente) {}
  // The sums and products wrap modulo 2^64, which is defined for unsigned types and part of the
  // sequence.
  uint64_t Proximo() {
    uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in (0, 1).
  double Uniforme() { return (static_cast<double>(Proximo() >> 11) + 0.5) * (1.0 / 9007199254740992.0); }
  // Standard normal (Box-Muller; one value per call keeps the stream simple).
  double Normal() {
    // Two draws in a fixed order, as declarators are evaluated left to right; inside one
    // expression the order could vary between compilers. Uniforme stays above 0, so the logarithm
    // is finite.
    const double u = Uniforme(), v = Uniforme();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
  }

 private:
  uint64_t estado_;
};

// Reads aaaammdd and refuses dates that do not exist by going to a day number and back: 20230230
// passes the 1 to 31 test but returns as a day in March. The outputs may already be written when
// it returns false.
bool LeAMD(const std::string& amd, int& ano, int& mes, int& dia) {
  if (amd.size() != 8) return false;
  auto n = LeInteiro(amd);
  if (!n) return false;
  ano = static_cast<int>(*n / 10000);
  mes = static_cast<int>(*n / 100 % 100);
  dia = static_cast<int>(*n % 100);
  if (mes < 1 || mes > 12 || dia < 1 || dia > 31) return false;
  int a, m, d;
  DataDosDias(DiasDesdeEpoca(ano, mes, dia), a, m, d);
  return a == ano && m == mes && d == dia;
}

// The zero padding makes text order equal date order, which the date comparisons and the binary
// search below rely on.
std::string AMD(int ano, int mes, int dia) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d%02d%02d", ano, mes, dia);
  return texto;
}

int64_t Centesimos(double x) { return std::llround(x * 100.0); }

// Rounds to the nearest whole lot, but never below one: with lots of 100, 249 gives 200 and 30
// gives 100. A lot of zero or less counts as 1.
int64_t ArredondaLote(double quantidade, int lote) {
  const int64_t l = std::max(1, lote);
  return std::max<int64_t>(l, std::llround(quantidade / static_cast<double>(l)) * l);
}

std::string Texto(int64_t x) { return std::to_string(x); }

}  // namespace

// Both ends are included. An invalid date, or an end before the start, gives an empty list, which
// the callers take as a bad end date.
std::vector<std::string> DiasDePregao(const std::string& inicio, const std::string& fim) {
  std::vector<std::string> dias;
  int a0, m0, d0, a1, m1, d1;
  if (!LeAMD(inicio, a0, m0, d0) || !LeAMD(fim, a1, m1, d1)) return dias;
  // Month times 100 plus day, the same in each year: 421 is 21 April.
  static const int kFeriados[] = {101, 421, 501, 907, 1012, 1102, 1115, 1225};
  for (int64_t n = DiasDesdeEpoca(a0, m0, d0), ultimo = DiasDesdeEpoca(a1, m1, d1); n <= ultimo; ++n) {
    // The extra 7 keeps the remainder from being negative for days before 1970. Day 0 gives (0 + 7
    // + 4) % 7 = 4, a Thursday.
    const int64_t semana = ((n % 7) + 7 + 4) % 7;  // 01/01/1970 was a Thursday; 0 = Sunday
    if (semana == 0 || semana == 6) continue;
    int a, m, d;
    DataDosDias(n, a, m, d);
    if (std::find(std::begin(kFeriados), std::end(kFeriados), m * 100 + d) != std::end(kFeriados)) continue;
    dias.push_back(AMD(a, m, d));
  }
  return dias;
}

// IBOV must stay ahead of WINFUT, whose bars are derived from the index bars made earlier in the
// same loop. WINFUT's zero price and volatility are not read, as it does not go through
// GeraBarras; a symbol that does needs a volatility above zero, since it is a divisor there.
const std::vector<PapelDemo>& PapeisDemo() {
  static const std::vector<PapelDemo> papeis = {
      {"IBOV", "IBOVESPA (INDICE)", 119000.0, 0.0115, 0.00012, 9000000, 2500000, 1, 0x1B0F1B0Full},
      {"PETR4", "PETROBRAS PN (LOTE PADRAO)", 22.40, 0.0210, 0.00045, 60000000, 80000, 100, 0x9E7A4ull},
      {"VALE3", "VALE ON (LOTE PADRAO)", 88.50, 0.0185, -0.00010, 25000000, 60000, 100, 0x7A1E3ull},
      {"ITUB4", "ITAUUNIBANCO PN (LOTE PADRAO)", 28.90, 0.0160, 0.00030, 30000000, 45000, 100, 0x17084ull},
      {"BBDC4", "BRADESCO PN (LOTE PADRAO)", 26.10, 0.0175, -0.00025, 35000000, 50000, 100, 0xBBDC4ull},
      {"ABEV3", "AMBEV S/A ON (LOTE PADRAO)", 15.30, 0.0140, -0.00005, 28000000, 30000, 100, 0xABE73ull},
      {"WINFUT", "MINI IBOVESPA FUT (BMF)", 0, 0, 0, 2500000, 600000, 1, 0x3F1A7ull},
  };
  return papeis;
}

// A random walk in which each day opens near the previous close. Each day takes the same six
// normal draws, so a later end date adds bars without changing the earlier ones; adding, removing
// or reordering a draw changes what follows.
std::vector<BarraDemo> GeraBarras(const PapelDemo& papel, const std::vector<std::string>& dias) {
  std::vector<BarraDemo> barras;
  barras.reserve(dias.size());
  Sorteio s(papel.semente);
  double anterior = papel.precoInicial;
  const double sigma = papel.volatilidade;
  for (const std::string& dia : dias) {
    const double abert = anterior * std::exp(0.25 * sigma * s.Normal());
    const double retorno = papel.tendencia + sigma * s.Normal();
    const double fech = abert * std::exp(retorno);
    // The exponent is never negative here and never positive for the low, so the high and low
    // always enclose the opening and the close, also after rounding.
    const double max = std::max(abert, fech) * std::exp(0.5 * sigma * std::fabs(s.Normal()));
    const double min = std::min(abert, fech) * std::exp(-0.5 * sigma * std::fabs(s.Normal()));
    // Busier days move more.
    const double atividade = std::exp(0.3 * s.Normal() + 0.25 * std::fabs(retorno) / sigma);
    BarraDemo b;
    b.data = dia;
    b.abert = Centesimos(abert);
    b.fech = Centesimos(fech);
    b.max = Centesimos(max);
    b.min = Centesimos(min);
    b.vol = ArredondaLote(static_cast<double>(papel.volumeMedio) * atividade, papel.lote);
    b.neg = std::max<int64_t>(1, std::llround(static_cast<double>(papel.negociosMedio) * atividade *
                                               std::exp(0.1 * s.Normal())));
    // Volume times the mean of the four prices, in hundredths: 1000 shares at a mean of 22.40 give
    // 2240000.
    b.reais = std::llround(static_cast<double>(b.vol) * (abert + max + min + fech) / 4.0 * 100.0);
    barras.push_back(b);
    // The unrounded close is carried on, so rounding to hundredths does not build up from day to
    // day.
    anterior = fech;
  }
  return barras;
}

// Derives one bar of the future from each index bar, so both move together and an empty index
// gives no bars.
std::vector<BarraDemo> GeraBarrasFuturo(const std::vector<BarraDemo>& indice, uint64_t semente) {
  Sorteio s(semente);
  std::vector<BarraDemo> barras;
  barras.reserve(indice.size());
  // Prices in hundredths of a point, on the 5-point tick.
  auto tique = [](double centesimos) { return static_cast<int64_t>(std::llround(centesimos / 500.0) * 500); };
  for (const BarraDemo& i : indice) {
    // One premium for the whole day keeps the four prices in order. At exactly 1.004, an index
    // opening of 11900000 becomes 11947600, and on the tick 11947500.
    const double premio = 1.004 + 0.001 * s.Normal();
    BarraDemo b;
    b.data = i.data;
    b.abert = tique(static_cast<double>(i.abert) * premio);
    b.fech = tique(static_cast<double>(i.fech) * premio);
    b.max = std::max({tique(static_cast<double>(i.max) * premio), b.abert, b.fech});
    b.min = std::min({tique(static_cast<double>(i.min) * premio), b.abert, b.fech});
    const double atividade = std::exp(0.3 * s.Normal());
    // Volume and trades are set by the figures here, not by the WINFUT row of the table, so a
    // change there does not reach these bars.
    b.vol = std::max<int64_t>(1, std::llround(2500000.0 * atividade));
    b.neg = std::max<int64_t>(1, std::llround(600000.0 * atividade * std::exp(0.1 * s.Normal())));
    // R$ 0,20 per point and contract.
    b.reais = std::llround(static_cast<double>(b.vol) * static_cast<double>(b.abert + b.fech) / 2.0 * 0.2);
    barras.push_back(b);
  }
  return barras;
}

// Splits a daily bar into minutes that open and close where the day does, touch its high and low
// and add up to its volume, trades and money.
std::vector<MinutoDemo> GeraMinutos(const PapelDemo& papel, const BarraDemo& dia) {
  const int n = kMinutosPregaoDemo;
  const bool futuro = papel.papel == "WINFUT";
  const int64_t tique = futuro ? 500 : 1;
  // Rounds to the symbol's tick, then holds the price inside the day's range. The future's daily
  // high and low are on the tick themselves, so the clamp cannot take a price off it.
  auto noTique = [&](double x) {
    const int64_t v = static_cast<int64_t>(std::llround(x / static_cast<double>(tique))) * tique;
    return std::clamp(v, dia.min, dia.max);
  };
  // The seed mixes the symbol's own with the date, so a day's minutes come out the same whichever
  // other days are generated.
  uint64_t semente = papel.semente;
  for (char c : dia.data) semente = semente * 31 + static_cast<unsigned char>(c);
  Sorteio s(semente);
  // A walk from the opening to the close (a bridge), its swings stretched
  // so that the day's high and low are reached.
  std::vector<double> caminho(static_cast<size_t>(n) + 1);
  double x = 0;
  for (int t = 1; t <= n; ++t) caminho[static_cast<size_t>(t)] = x += s.Normal();
  const double a = static_cast<double>(dia.abert), f = static_cast<double>(dia.fech);
  double acima = 0, abaixo = 0;
  std::vector<double> desvio(caminho.size());
  for (int t = 0; t <= n; ++t) {
    // Taking away the straight line from start to end makes the deviation zero at both ends, so
    // the path can be laid over the line from opening to close.
    desvio[static_cast<size_t>(t)] = caminho[static_cast<size_t>(t)] - caminho[static_cast<size_t>(n)] * t / n;
    acima = std::max(acima, desvio[static_cast<size_t>(t)]);
    abaixo = std::min(abaixo, desvio[static_cast<size_t>(t)]);
  }
  std::vector<double> preco(caminho.size());
  for (int t = 0; t <= n; ++t) {
    const double linha = a + (f - a) * t / n, d = desvio[static_cast<size_t>(t)];
    // The room above the higher of opening and close, and below the lower. The largest deviation
    // is scaled to fill it: with opening 2200, close 2240 and high 2260 the room is 20, and half
    // the largest deviation adds 10. The zero tests below avoid dividing by zero when the path
    // never leaves one side.
    const double teto = static_cast<double>(dia.max) - std::max(a, f), piso = std::min(a, f) - static_cast<double>(dia.min);
    preco[static_cast<size_t>(t)] = d >= 0 ? linha + (acima > 0 ? d / acima * teto : 0)
                                           : linha - (abaixo < 0 ? d / abaixo * piso : 0);
  }
  std::vector<MinutoDemo> m(static_cast<size_t>(n));
  size_t maisAlto = 0, maisBaixo = 0;
  for (int t = 0; t < n; ++t) {
    MinutoDemo& b = m[static_cast<size_t>(t)];
    const int hora = 10 + t / 60, minuto = t % 60;
    char carimbo[16];
    std::snprintf(carimbo, sizeof carimbo, "%02d%02d", hora, minuto);
    b.carimbo = dia.data + carimbo;
    // Each minute opens at the previous close. The path has one point more than there are minutes,
    // hence t + 1 for the close; the last close is the day's own, free of rounding.
    b.abert = t == 0 ? dia.abert : m[static_cast<size_t>(t) - 1].fech;
    b.fech = t == n - 1 ? dia.fech : noTique(preco[static_cast<size_t>(t) + 1]);
    // The wick is scaled by a 200th of the day's range, or one tick if that is larger: a range of
    // 60 divides to 0, so the tick of 1 is used.
    const double folga = 0.3 * std::fabs(s.Normal()) * static_cast<double>(std::max<int64_t>(tique, (dia.max - dia.min) / 200));
    b.max = std::max({b.abert, b.fech, noTique(static_cast<double>(std::max(b.abert, b.fech)) + folga)});
    b.min = std::min({b.abert, b.fech, noTique(static_cast<double>(std::min(b.abert, b.fech)) - folga)});
    if (b.max > m[maisAlto].max) maisAlto = static_cast<size_t>(t);
    if (b.min < m[maisBaixo].min) maisBaixo = static_cast<size_t>(t);
  }
  // The scaled path may peak short of the day's high, because its line can be below the higher end
  // at that point. The most extreme minutes are therefore set to the day's figures; the others are
  // already clamped within them.
  m[maisAlto].max = dia.max;
  m[maisBaixo].min = dia.min;
  // Busier at the opening and the close; shares in whole lots.
  std::vector<double> peso(static_cast<size_t>(n));
  double total = 0;
  for (int t = 0; t < n; ++t) {
    // Runs from about -0.5 to 0.5 over the session, so the weight before the noise is near 2.5 at
    // both ends and 1 in the middle.
    const double u = (t + 0.5) / n - 0.5;
    total += peso[static_cast<size_t>(t)] = (1.0 + 6.0 * u * u) * std::exp(0.4 * s.Normal());
  }
  const int64_t lote = std::max(1, papel.lote);
  int64_t vol = 0, neg = 0, reais = 0;
  for (int t = 0; t < n; ++t) {
    MinutoDemo& b = m[static_cast<size_t>(t)];
    const double p = peso[static_cast<size_t>(t)] / total;
    if (t == n - 1) {
      // The last minute takes what is left, so the sums equal the day's figures exactly whatever
      // the rounding did before.
      b.vol = dia.vol - vol, b.neg = dia.neg - neg, b.reais = dia.reais - reais;
    } else {
      // Capped at what remains, since shares rounded up could otherwise overspend the day and
      // leave the last minute negative. With lots of 100, a share of 2510 gives 2500.
      b.vol = std::min<int64_t>(dia.vol - vol, std::llround(static_cast<double>(dia.vol) * p / lote) * lote);
      b.neg = std::min<int64_t>(dia.neg - neg, std::llround(static_cast<double>(dia.neg) * p));
      b.reais = dia.vol > 0 ? std::min<int64_t>(dia.reais - reais, std::llround(static_cast<double>(dia.reais) *
                                                                        static_cast<double>(b.vol) /
                                                                        static_cast<double>(dia.vol)))
                            : 0;
    }
    vol += b.vol, neg += b.neg, reais += b.reais;
  }
  return m;
}

// Joins minutes into bars of `intervalo` minutes and writes each as stamp, opening, close, high,
// low, volume, trades and money, each field closed by "|" and the bar by "@". The minutes must be
// in time order with 12-character stamps; an interval below 1 gives an empty text.
std::string TextoIntradayDemo(const std::vector<MinutoDemo>& minutos, int intervalo) {
  std::string texto;
  if (intervalo < 1) return texto;
  texto.reserve(minutos.size() / static_cast<size_t>(intervalo) * 56 + 64);
  auto grava = [&texto](const MinutoDemo& b) {
    for (const std::string& campo : {b.carimbo, Texto(b.abert), Texto(b.fech), Texto(b.max), Texto(b.min),
                                     Texto(b.vol), Texto(b.neg), Texto(b.reais)})
      texto += campo + "|";
    texto += "@";
  };
  std::optional<MinutoDemo> barra;
  std::string chave;  // day and bucket of the bar being built
  for (const MinutoDemo& m : minutos) {
    const int hora = std::atoi(m.carimbo.substr(8, 2).c_str()), minuto = std::atoi(m.carimbo.substr(10, 2).c_str());
    // Buckets count from 10:00. With an interval of 15, 11:20 is minute 80 and falls in bucket 5,
    // whose bar is stamped 11:15.
    const int desde = (hora - 10) * 60 + minuto, grupo = desde / intervalo;
    // The day is part of the key, so equal bucket numbers on neighbouring days do not merge.
    const std::string esta = m.carimbo.substr(0, 8) + "/" + std::to_string(grupo);
    if (barra && esta == chave) {
      barra->fech = m.fech;
      barra->max = std::max(barra->max, m.max);
      barra->min = std::min(barra->min, m.min);
      barra->vol += m.vol, barra->neg += m.neg, barra->reais += m.reais;
      continue;
    }
    if (barra) grava(*barra);
    chave = esta;
    barra = m;
    const int inicio = 10 * 60 + grupo * intervalo;
    char carimbo[16];
    std::snprintf(carimbo, sizeof carimbo, "%02d%02d", inicio / 60, inicio % 60);
    barra->carimbo = m.carimbo.substr(0, 8) + carimbo;
  }
  // The loop writes a bar only when the next one starts, so the last is written here.
  if (barra) grava(*barra);
  return texto;
}

// Returns the number of texts written, 0 for a bad end date and -1 when a write fails; texts
// written before the failure stay.
int GravaIntradayDemo(const std::string& fim) {
  const std::vector<std::string> dias = DiasDePregao(kInicioDemo, fim);
  if (dias.empty()) return 0;
  // Only the last days get minutes, but the daily bars below are still generated from the first
  // day, because each depends on the one before.
  const size_t primeiro = dias.size() > static_cast<size_t>(kDiasIntradayDemo) ? dias.size() - kDiasIntradayDemo : 0;
  int gravados = 0;
  std::vector<BarraDemo> indice;
  const EventoDemo evento;
  const std::string dataEvento = DataEventoDemo(dias);
  for (const PapelDemo& p : PapeisDemo()) {
    std::vector<BarraDemo> barras = p.papel == "WINFUT" ? GeraBarrasFuturo(indice, p.semente) : GeraBarras(p, dias);
    if (p.papel == "IBOV") indice = barras;
    std::vector<MinutoDemo> minutos;
    for (size_t d = primeiro; d < barras.size(); ++d) {
      // Days before the bonus are as the main database stores them.
      if (p.papel == evento.papel && !dataEvento.empty() && barras[d].data < dataEvento) continue;
      const std::vector<MinutoDemo> doDia = GeraMinutos(p, barras[d]);
      minutos.insert(minutos.end(), doDia.begin(), doDia.end());
    }
    for (int intervalo : kIntervalosDemo) {
      const std::string chave = p.papel + "-Intraday" + std::to_string(intervalo);
      // A text already stored is kept and not counted, so a later run with another end date does
      // not refresh it.
      if (!LeConfig(kAplicacao, "Graficos", chave).empty()) continue;
      if (!GravaConfig(kAplicacao, "Graficos", chave, TextoIntradayDemo(minutos, intervalo))) return -1;
      ++gravados;
    }
  }
  return gravados;
}

// The first trading day on or after 20230515, or empty if the days end sooner. The list must be
// sorted.
std::string DataEventoDemo(const std::vector<std::string>& dias) {
  auto it = std::lower_bound(dias.begin(), dias.end(), std::string("20230515"));
  return it == dias.end() ? std::string() : *it;
}

// Fills a temporary database and gives it its final name only once complete, so no half-written
// file appears at `caminho`. An existing file is never replaced.
ResultadoDemo CriaBancoDemo(const std::string& caminho, const std::string& fim) {
  ResultadoDemo r;
  std::error_code ec;
  // Looks at the link itself, so a symbolic link that points nowhere also counts as existing.
  if (fs::exists(fs::symlink_status(caminho, ec))) {
    r.erro = "o arquivo já existe e não é substituído: " + caminho;
    return r;
  }
  const std::vector<std::string> dias = DiasDePregao(kInicioDemo, fim);
  if (dias.empty()) {
    r.erro = std::string("data final inválida (use aaaammdd a partir de ") + kInicioDemo + "): " + fim;
    return r;
  }
  const fs::path destino(caminho);
  if (destino.has_parent_path()) fs::create_directories(destino.parent_path(), ec);
  const std::string temporario = NomeTemporario(caminho);
  fs::remove(temporario, ec);

  bool ok = false;
  {
    BancoDados banco;
    if (!banco.Abre(temporario, true)) {
      r.erro = "não foi possível criar " + temporario + ": " + banco.UltimoErro();
      return r;
    }
    // From here `ok` carries the first failure: each later statement is skipped once it is false.
    ok = CriaTabelasConhecidas(banco, PapelBanco::BancoPrincipal);
    Transacao t(banco);
    ok = ok && t.Iniciada();

    // Symbol and date go in plain, the figures scrambled. The count rises even after a failure,
    // which is why it is cleared at the end.
    auto gravaCot = [&](const std::string& papel, const BarraDemo& b) {
      ok = ok && banco.Executa(
                     "INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {papel, b.data, Embaralha(Texto(b.abert)), Embaralha(Texto(b.max)),
                      Embaralha(Texto(b.min)), Embaralha(Texto(b.fech)), Embaralha(Texto(b.reais)),
                      Embaralha(Texto(b.vol)), Embaralha(Texto(b.neg))});
      ++r.linhasCot;
    };

    const EventoDemo evento;
    const std::string dataEvento = DataEventoDemo(dias);
    std::vector<BarraDemo> indice;
    for (const PapelDemo& p : PapeisDemo()) {
      std::vector<BarraDemo> barras =
          p.papel == "WINFUT" ? GeraBarrasFuturo(indice, p.semente) : GeraBarras(p, dias);
      if (p.papel == "IBOV") indice = barras;
      if (p.papel == evento.papel && !dataEvento.empty()) {
        // As traded before the bonus: higher prices, fewer shares.
        for (BarraDemo& b : barras) {
          // The bars are in date order, so the first one on the event day ends the adjustment.
          // Trades and money stay as they are, since price times quantity is nearly unchanged.
          if (b.data >= dataEvento) break;
          for (int64_t* preco : {&b.abert, &b.max, &b.min, &b.fech})
            *preco = std::llround(static_cast<double>(*preco) * evento.fator);
          b.vol = ArredondaLote(static_cast<double>(b.vol) / evento.fator, p.lote);
        }
        auto it = std::find_if(barras.begin(), barras.end(), [&](const BarraDemo& b) { return b.data == dataEvento; });
        // The last bar before the event, already at the higher price, so dividing its close by the
        // factor below gives the new price. If the event falls on the first bar, that bar itself
        // is used.
        const BarraDemo& vespera = *(it == barras.begin() ? it : it - 1);
        const std::string libera = vespera.data + "183000";
        ok = ok && banco.Executa(
                       "INSERT INTO tblEX (Papel, Data, Tipo, RazaoVol, Perc, PrecoNovo, Libera) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {evento.papel, dataEvento, evento.tipo, Texto(evento.razaoVol), evento.perc,
                        Texto(std::llround(static_cast<double>(vespera.fech) / evento.fator)), libera});
        ok = ok && banco.Executa("INSERT INTO tblDatas (Data, Libera) VALUES (?, ?)", {dataEvento, libera});
      }
      for (const BarraDemo& b : barras) gravaCot(p.papel, b);
      ok = ok && banco.Executa("INSERT INTO tblPapel (Papel, Descricao, Cotacao, Venc, Exerc) VALUES (?, ?, ?, ?, ?)",
                               {p.papel, p.descricao, "1", "00000000", ""});
    }

    // Dollar rates (reais per dollar times 10000) and the install record of
    // each day's quote file.
    Sorteio dolar(0xD01A5ull);
    // The rate has its own generator, so it does not shift the symbols' draws.
    double cotacao = 5.40;
    for (const std::string& dia : dias) {
      cotacao *= std::exp(0.008 * dolar.Normal());
      ok = ok && banco.Executa("INSERT INTO tblDolar (Data, Valor) VALUES (?, ?)",
                               {dia, Texto(std::llround(cotacao * 10000.0))});
      ok = ok && banco.Executa("INSERT INTO tblDatas (Data) VALUES (?)", {"z" + dia + ".zip"});
    }
    // As a database that once received the whole history leaves it, so that
    // the quote agent takes it for one and installs the days that follow:
    // the history's probe row (a day of 2005) and its install marker.
    ok = ok && banco.Executa(
                   "INSERT INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {std::string(kPapelSondaHistorico), std::string(kDataSondaHistorico), Embaralha("1250"),
                    Embaralha("1262"), Embaralha("1241"), Embaralha("1255"), Embaralha("12550000"),
                    Embaralha("1000000"), Embaralha("120")});
    ok = ok && banco.Executa("INSERT INTO tblDatas (Data) VALUES (?)", {std::string(kMarcaHistoricoDemo)});
    ok = ok && t.Confirma();
    // One self-contained file, with no journal beside it to lose in the move.
    ok = ok && banco.Executa("PRAGMA journal_mode=DELETE");
    if (!ok && r.erro.empty()) r.erro = "falha ao gravar: " + banco.UltimoErro();
    banco.Fecha();
  }
  // Put in place only if nothing appeared there meanwhile.
  if (ok && ::link(temporario.c_str(), caminho.c_str()) != 0) {
    // A hard link fails with EEXIST if the name is taken, where a rename would replace the file.
    // It works only within one file system.
    ok = false;
    r.erro = errno == EEXIST ? "o arquivo já existe e não é substituído: " + caminho
                             : "não foi possível gravar " + caminho;
  }
  // After a successful link the file has two names, and removing the temporary one leaves the data
  // in place. After a failure this discards the partial file.
  for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) fs::remove(temporario + sufixo, ec);
  r.ok = ok;
  if (!ok) r.linhasCot = 0;
  return r;
}

// True when the folder should get a demo database. A borvel2.mdb rules it out; a missing or
// invalid main database calls for it. One whose quote table is empty is first moved aside, and
// `aviso` is set only then.
bool PrecisaDeDemo(const Relogio& relogio, const std::string& pasta, std::string& aviso) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(pasta + "/borvel2.mdb", ec))) return false;
  const std::string principal = pasta + "/borvel.mdb";
  if (!fs::exists(fs::symlink_status(principal, ec)) || !EhBancoValido(principal)) return true;
  // Starts as true, so a database that cannot be opened is left where it is.
  bool temCotacoes = true;
  {
    BancoDados banco;
    if (banco.Abre(principal)) {
      const Resultado r = banco.Consulta("SELECT 1 FROM tblCot LIMIT 1");
      // Without the table at all it is no quote database of ours: left alone.
      temCotacoes = !r.ok || !r.Vazio();
    }
  }
  if (temCotacoes) return false;
  std::string destino;
  if (!MoveBancoDeLado(relogio, principal, &destino)) return false;  // in use: the program keeps it for now
  aviso = "o banco de dados vazio " + principal + " foi guardado como " + destino;
  return true;
}

bool CriaPastasPrograma(const std::string& pasta) {
  bool ok = true;
  for (const char* sub : {"Arquivos", "Arquivos/Layout", "Arquivos/Planilhas", "dados", "Ordens/Robo",
                          "Ordens/Mensagens", "Backup", "Sons", "Integra"}) {
    std::error_code ec;
    fs::create_directories(fs::path(pasta) / sub, ec);
    // Checks the folder itself, as create_directories also returns false for one that already
    // exists. With `ok` last, the remaining folders are still tried after a failure.
    ok = fs::is_directory(fs::path(pasta) / sub, ec) && ok;
  }
  return ok;
}

// The last trading day before today: on a Monday, the Friday before if it was no holiday. Without
// such a day it gives the first day of the history.
std::string UltimoPregao(const Relogio& relogio) {
  const DataHora agora = relogio.Agora();
  const std::string hoje = AMD(agora.ano, agora.mes, agora.dia);
  std::vector<std::string> dias = DiasDePregao(kInicioDemo, hoje);
  // Today is the live day: its stored bar comes with the day's quote file
  // after the close, as the agent installs it, and until then the live
  // quotes make it. A stored bar of today would keep them off the chart.
  if (!dias.empty() && dias.back() == hoje) dias.pop_back();
  return dias.empty() ? std::string(kInicioDemo) : dias.back();
}

}  // namespace qv::demo
