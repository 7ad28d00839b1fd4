#include "strategy/backtest/backtest.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "strategy/backtest/arredondamento_em_linha.h"
#include "strategy/backtest/janela_contrato.h"
#include "strategy/backtest/legenda_estrategia.h"

namespace qv {

namespace {

constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

long long CentavosPar(double preco) { return std::llrint(preco * 100); }

// ArredondaPar's body, in the line of the back-test's loops: they call it
// for every trade with a fixed number of decimals, which folds its checks.
[[gnu::always_inline]] inline double Arredondado(double x, int casas) {
  if (!std::isfinite(x) || casas < 0 || casas > 10) return x;
  const double f = kPotencias[casas];
  const double escalado = x * f;
  if (std::fabs(escalado) > 9e15) return x;
  // The current rounding mode is the default one (to nearest, ties to even).
  return InteiroParEmLinha(escalado) / f;
}

long long DiasCivis(int a, int m, int d) {
  // Days from 1970-01-01 of a proleptic Gregorian date.
  a -= m <= 2;
  const long long era = (a >= 0 ? a : a - 399) / 400;
  const long long ya = a - era * 400;
  const long long da = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long de = ya * 365 + ya / 4 - ya / 100 + da;
  return era * 146097 + de - 719468;
}

std::string AMD(const std::string& data) { return DataParaAMD(data.substr(0, 8)).value_or(""); }

int HoraDaEntrada(const std::string& data) {
  const size_t branco = data.find(' ');
  if (branco == std::string::npos || branco + 3 > data.size()) return 0;
  const char a = data[branco + 1], b = data[branco + 2];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

ModoBacktest ModoDoAplic(double aplic) {
  if (aplic == kAplicBuscaLista) return ModoBacktest::BuscaLista;
  if (aplic == kAplicOtimizacao) return ModoBacktest::Otimizacao;
  return ModoBacktest::Relatorio;
}

double ArredondaPar(double x, int casas) { return Arredondado(x, casas); }

double DiasDaData(const std::string& t) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (t.size() < 8 || t[2] != '/' || t[5] != '/') return nan;
  auto num = [&](size_t p, size_t n, int& v) {
    v = 0;
    for (size_t k = p; k < p + n; ++k) {
      if (k >= t.size() || t[k] < '0' || t[k] > '9') return false;
      v = v * 10 + (t[k] - '0');
    }
    return true;
  };
  int d, m, a, h = 0, mi = 0;
  if (!num(0, 2, d) || !num(3, 2, m) || !num(6, 2, a)) return nan;
  a += a > 80 ? 1900 : 2000;
  if (t.size() >= 14 && t[8] == ' ' && t[11] == ':') {
    if (!num(9, 2, h) || !num(12, 2, mi)) return nan;
  }
  return static_cast<double>(DiasCivis(a, m, d) - DiasCivis(1899, 12, 30)) + (h * 60 + mi) / 1440.0;
}

std::string ResultadoBacktest::OVar() const {
  std::string s;
  for (double v : resultados) s += "_" + TextoNumero(v);
  return s;
}

std::string ResultadoBacktest::DVar() const {
  if (!intraday) return "0";
  std::string s;
  for (int h : horasEntrada) {
    s += "_";
    s += static_cast<char>('0' + h / 10 % 10);
    s += static_cast<char>('0' + h % 10);
  }
  return s;
}

ResultadoBacktest Estrategia(const EntradaBacktest& e, const ListaSinaisExecutados& sinais,
                             const BarrasBacktest& barras) {
  ResultadoBacktest r;
  EstrategiaEm(e, sinais, barras, r);
  return r;
}

namespace {

// Reading the signals into trades. The running capital here only sizes the
// lots of later entries. True when the last trade is still open.
bool LeOperacoes(const EntradaBacktest& e, const ListaSinaisExecutados& sinais, const BarrasBacktest& barras,
                 const JanelaContrato& janela, ResultadoBacktest& r) {
  const int n = barras.n();
  double aplic = r.AplicInicial;
  const bool ibov = e.lblTit.rfind("IBOV", 0) == 0;
  const double fator = e.MeuFator;
  long lote = e.MeuLote;
  bool aberta = false;     // a trade of ours is open
  bool descartada = false; // the open trade entered outside the contract window
  double unidades = 0;      // the open trade's lot x factor / 100
  bool comUnidades = false; // unidades holds the figure of loteDasUnidades
  long loteDasUnidades = 0;
  r.operacoes.reserve(sinais.size() / 2 + 1);
  for (const SinalExecutado& s : sinais) {
    long long preco = s.precoCentavos;
    const std::string* data = &s.data;
    const bool abre = (s.tipo == TipoSinalExecutado::Compra && e.CV == 0) ||
                      (s.tipo == TipoSinalExecutado::Venda && e.CV == 1);
    if (e.DisparaProximaBarra && !(s.imediato && !abre)) {
      // Nothing was sent for a signal of the newest bar: it would go out
      // when a bar that is not there yet opens.
      if (s.barra + 1 > n || s.barra < 0) continue;
      preco = CentavosPar(barras.Abe[s.barra + 1]);
      data = &barras.Data[s.barra + 1];
    }
    if (abre) {
      if (aberta || descartada) continue;
      if (janela.filtra && !janela.Contem(AMD(*data))) {
        descartada = true;
        continue;
      }
      if (e.MeuLote == 0) {
        if (ibov) {
          lote = 1;
        } else if (preco <= 0) {
          lote = 100;
        } else {
          const double l = Arredondado(100.0 * aplic / static_cast<double>(preco), 0);
          // The lot in whole hundreds. l is a whole number: below 9e15 its
          // quotient by 100 lies at least 0.01 from the next whole number,
          // more than half a unit in the last place there, so the floor of
          // the rounded quotient is the whole-number quotient, taken
          // without a division on the chain that carries the capital.
          if (l < 100)
            lote = 100;
          else if (l < 9e15)
            lote = static_cast<long>(static_cast<long long>(l) / 100 * 100);
          else
            lote = static_cast<long>(PisoEmLinha(l / 100)) * 100;
        }
      }
      OperacaoBacktest op;
      op.DataEntrada = *data;
      op.lote = lote;
      // The exit values the same lot and factor: worked out once, and
      // again only when the lot changes. The lot from the capital hangs on
      // a division of the capital carried from trade to trade; taken as a
      // test of whether the lot moved, which is seldom, that division no
      // longer holds up the figures of the trades that follow it.
      if (!comUnidades || lote != loteDasUnidades) {
        unidades = static_cast<double>(lote) * fator / 100;
        loteDasUnidades = lote;
        comUnidades = true;
      }
      op.ValorEntrada = static_cast<double>(preco) * unidades;
      r.operacoes.push_back(std::move(op));
      aberta = true;
    } else {
      if (descartada) {
        descartada = false;
        continue;
      }
      if (!aberta) continue;
      OperacaoBacktest& op = r.operacoes.back();
      op.DataSaida = *data;
      op.ValorSaida = static_cast<double>(preco) * unidades;
      const double res = e.CV == 0 ? op.ValorSaida - op.ValorEntrada : op.ValorEntrada - op.ValorSaida;
      aplic += Arredondado(res, 9);
      aberta = false;
      ++r.NumSaidas;
    }
  }
  return aberta;
}

// Each trade's result on the capital, simple or compounded, less its costs,
// with the gains and losses in a row; returns the final capital.
double SomaResultados(const EntradaBacktest& e, ResultadoBacktest& r) {
  double aplic = r.AplicInicial;
  int seqGanho = 0, seqPerda = 0;
  r.resultados.reserve(r.operacoes.size());
  r.horasEntrada.reserve(r.operacoes.size());
  for (const OperacaoBacktest& op : r.operacoes) {
    const double antes = aplic;
    const bool intra = op.DataEntrada.find(':') != std::string::npos;
    r.intraday = r.intraday || intra;
    r.horasEntrada.push_back(intra ? HoraDaEntrada(op.DataEntrada) : 0);
    const double bruto = e.CV == 0 ? op.ValorSaida - op.ValorEntrada : op.ValorEntrada - op.ValorSaida;
    const double resultado = Arredondado(bruto, 2);
    if (e.Acumula == 1) {
      // An entry worth nothing has no return to compound: the capital stays.
      if (op.ValorEntrada != 0) {
        const double q = e.CV == 0 ? op.ValorSaida / op.ValorEntrada
                                   : (2 * op.ValorEntrada - op.ValorSaida) / op.ValorEntrada;
        aplic = Arredondado(q, 9) * aplic;
      }
    } else {
      // The money result itself, not its two-decimal text, goes into the
      // capital: a fraction of a cent carries over to the next trade.
      aplic += Arredondado(bruto, 9);
    }
    double liquido = resultado;
    if (e.booCorret) {
      const double custo = 2 * e.CorretF + (antes + aplic) * e.CorretP / 100;
      r.Custos += custo;
      aplic -= custo;
      liquido = resultado - custo;
    }
    if (r.resultados.empty()) {
      r.MaiorPerda = liquido;
    }
    r.resultados.push_back(liquido);
    if (liquido > r.MaiorGanho) r.MaiorGanho = liquido;
    if (liquido < r.MaiorPerda) r.MaiorPerda = liquido;
    if (aplic > antes) {
      ++r.NumGanhos;
      seqPerda = 0;
      ++seqGanho;
      if (seqGanho > r.MaxGanhoX) r.MaxGanhoX = seqGanho;
    } else if (aplic < antes) {
      seqGanho = 0;
      ++seqPerda;
      if (seqPerda > r.MaxPerdaX) r.MaxPerdaX = seqPerda;
    }
  }
  return aplic;
}

// The days in trades and the tested period of a report.
void PeriodoTestado(const EntradaBacktest& e, const BarrasBacktest& barras, ResultadoBacktest& r) {
  const int n = barras.n();
  for (const OperacaoBacktest& op : r.operacoes) {
    const double d = DiasDaData(op.DataSaida) - DiasDaData(op.DataEntrada);
    if (std::isfinite(d)) r.DiasComp += d;
  }
  std::string fim = r.NumEntradas == r.NumSaidas ? r.operacoes.back().DataSaida : barras.Data[n];
  r.sDataF = AMD(fim);
  if (e.booData && e.DataEstF != "99999999" && e.DataEstF > r.sDataF) {
    // The tested period ends at the range's end, but never past the last bar.
    std::string limite = e.DataEstF;
    const std::string ultima = AMD(barras.Data[n]);
    if (!ultima.empty() && limite > ultima) limite = ultima;
    if (limite > r.sDataF) {
      r.sDataF = limite;
      fim = AMDParaDataCurta(limite);
    }
  }
  const double t = DiasDaData(fim) - DiasDaData(r.operacoes.front().DataEntrada);
  r.sTotal = std::isfinite(t) ? t : 0;
}

}  // namespace

void EstrategiaEm(const EntradaBacktest& e, const ListaSinaisExecutados& sinais, const BarrasBacktest& barras,
                  ResultadoBacktest& r) {
  {
    // Everything afresh but the lists' room.
    std::vector<OperacaoBacktest> operacoes = std::move(r.operacoes);
    std::vector<double> resultados = std::move(r.resultados);
    std::vector<int> horas = std::move(r.horasEntrada);
    operacoes.clear();
    resultados.clear();
    horas.clear();
    r = ResultadoBacktest{};
    r.operacoes = std::move(operacoes);
    r.resultados = std::move(resultados);
    r.horasEntrada = std::move(horas);
  }
  r.modo = ModoDoAplic(e.Aplic);
  r.modoTabela = r.modo == ModoBacktest::BuscaLista && e.MeExcel >= 1;
  double aplic = e.Aplic;
  if (r.modo != ModoBacktest::Relatorio) aplic = LeNumero(e.txtAplica).value_or(10000);
  r.AplicInicial = aplic;
  r.Aplic = aplic;
  const int n = barras.n();
  const bool parametros = r.modo != ModoBacktest::Relatorio;
  r.NomesEstudos = NomesDosEstudos(e, parametros);
  r.Nomes = r.NomesEstudos.size() >= 3 ? r.NomesEstudos.substr(0, r.NomesEstudos.size() - 3) : std::string();
  if (r.modo == ModoBacktest::Otimizacao) r.TextoParametros = TextoDosParametros(e);
  r.Papel = PapelDoGrafico(e);
  if (r.modo == ModoBacktest::Otimizacao) r.Papel += " - " + r.TextoParametros;
  if (sinais.empty()) return;
  r.semSinais = false;

  const JanelaContrato janela = JanelaDoContrato(e.lblTit);
  r.D0 = n >= 1 ? AMD(barras.Data[1]) : std::string();
  if (janela.filtra && janela.inicio > r.D0) r.D0 = janela.inicio;

  const bool aberta = LeOperacoes(e, sinais, barras, janela, r);
  r.NumEntradas = static_cast<int>(r.operacoes.size());

  if (aberta && n >= 1) {
    OperacaoBacktest& op = r.operacoes.back();
    op.aberta = true;
    op.DataSaida = barras.Data[n];
    op.ValorSaida = Arredondado(barras.Fech[n] * static_cast<double>(op.lote) * e.MeuFator, 2);
  }

  r.Aplic = SomaResultados(e, r);
  if (!r.operacoes.empty()) r.UltDataCompr = r.operacoes.back().DataEntrada;

  if (r.modo == ModoBacktest::Relatorio && !r.operacoes.empty() && n >= 1) PeriodoTestado(e, barras, r);
}

}  // namespace qv
