#include "feeds/faz_qm.h"

#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/carga/serie_barras.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/guarda_ordem.h"
#include "common/sessao.h"
#include "common/trata_erro.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/textos.h"
#include "feeds/monta_barras_intra.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace qv {

namespace {

constexpr const char* kUltCot = "\xC3\x9Alt Cot: ";

std::string Amd(std::string_view data) { return DataParaAMD(data).value_or(std::string(data)); }

std::optional<double> Numero(std::string_view t) {
  if (const auto i = LeInteiro(t)) return static_cast<double>(*i);
  return LeNumeroPonto(t);
}

// Seconds since midnight now, rounded halves to even.
long AgoraSegundos(const Relogio& r) { return std::lround(std::nearbyint(r.SegundosDesdeMeiaNoite())); }

// Seconds from a stamp of the day to now; a stamp of the evening before
// counts across midnight.
long Idade(long agora, const std::string& tag) {
  const long desde = static_cast<long>(LeInteiro(tag).value_or(0));
  long idade = agora - desde;
  if (idade < 0) idade += 86400;
  return idade;
}

std::string Dois(double v) { return FormataNumero(v, 2, true); }
std::string Zero(double v) { return FormataNumero(v, 0, true); }

// Bar k written from the record; k = n + 1 opens a new bar.
bool EscreveBarra(SerieBarras& s, int k, const std::string& carimbo, double fech, double max, double min,
                  double abert, double neg, double vol, double reais) {
  const auto data = LeDataBarra(carimbo);
  if (!data) return false;
  Barra b = s.Le(k <= s.n() ? k : s.n());
  b.data = *data;
  b.fech = fech;
  b.max = max;
  b.min = min;
  b.abert = abert;
  b.neg = neg;
  b.vol = vol;
  b.reais = reais;
  return k > s.n() ? s.Acrescenta(b) : s.Grava(k, b);
}

// Half of the last close either side (at least ten ticks): a live price
// outside it is no quote of the chart's symbol.
constexpr double kFaixaCotacao = 0.5;
constexpr double kMaiorCentavos = 9007199254740992.0;  // 2^53

// Whether the live price (hundredths, in the chart's currency) may become
// the last close: a finite number above 0 within the band of the newest
// positive close of the last two bars (any such number when neither has
// one), no more hundredths than a double holds whole. A formula's value
// may be 0 or negative.
bool PrecoVivoAceito(double ultimo, const SerieBarras& s, int n, const std::string& chave) {
  if (!std::isfinite(ultimo) || std::fabs(ultimo) > kMaiorCentavos) return false;
  if (chave == "FORMULA") return true;
  if (ultimo <= 0) return false;
  double referencia = s.Fech(n) * 100;
  if (!(std::isfinite(referencia) && referencia > 0) && n > 1) referencia = s.Fech(n - 1) * 100;
  if (!(std::isfinite(referencia) && referencia > 0)) return true;
  return DentroDaFaixa(ultimo, referencia, kFaixaCotacao, Substitui(chave, "$", ""));
}

}  // namespace

std::string TextoVariacao(std::string_view campo) {
  const auto v = Numero(Substitui(std::string(campo), "m", "-"));
  if (!v) return {};
  std::string t = FormataNumero(*v / 100, 2, true) + "%";
  if (t.find('-') == std::string::npos) t = "+" + t;
  return t;
}

std::string CarimboCotacao(std::string_view campo) {
  std::string t(campo);
  const size_t a = t.find("/20"), b = t.find("/20 ");
  if (a != std::string::npos && a != b) t = Substitui(t, "/20", "/");
  std::string limpo;
  for (char c : t)
    if (c != '\0') limpo += c;
  const size_t i = limpo.find_first_not_of(' '), f = limpo.find_last_not_of(' ');
  return i == std::string::npos ? std::string() : limpo.substr(i, f - i + 1);
}

double EmDolares(double v, std::string_view dolarServidor, bool dolarUlt) {
  double d = 10000;
  if (!dolarUlt)
    if (const auto x = Numero(dolarServidor); x && *x > 0) d = *x;
  const double r = v / (d / 10000) * 100;
  return std::nearbyint(r) / 100;
}

bool CortaAfterQM(std::string_view dataViva, int hora, int minuto, std::string_view titulo, std::string_view semAfterB,
                  std::string_view logHVerao) {
  if (!(dataViva > std::string_view("20160311")) || !semAfterB.empty() ||
      titulo.find("(LOTE PADRAO)") == std::string_view::npos)
    return false;
  const std::string inicio = InicioAfterMarket(logHVerao);
  if (inicio.empty()) return false;
  return hora * 100 + minuto >= std::stoi(inicio);
}

std::string CabecalhoLeitura(const JanelaAoVivo& j) {
  const std::string rotulo = j.Periodo() == 'I' ? j.Intervalo() : std::string(1, j.Periodo());
  return j.SimboloChave() + " (" + rotulo + ")";
}

bool ConfereLeitura(JanelaAoVivo& j, const LeituraQM& l) {
  const std::string& linha = j.Leituras().txtDados;
  const std::string h = CabecalhoLeitura(j);
  const size_t traco = linha.find(" -");
  if (linha.size() <= h.size() || linha.substr(0, traco) != h) return false;
  const size_t primeiro = linha.find('-');
  const size_t abre = linha.find(" (", primeiro + 2);
  if (abre == std::string::npos) return false;
  std::string d = linha.substr(primeiro + 2, abre - primeiro - 2);
  const size_t i = d.find_first_not_of(' '), f = d.find_last_not_of(' ');
  d = i == std::string::npos ? std::string() : d.substr(i, f - i + 1);
  if (d.find("::") != std::string::npos || d.find('#') != std::string::npos) return false;
  if (Amd(d) != Amd(l.carimbo) || linha.find(j.SimboloChave()) == std::string::npos) return false;
  const char p = j.Periodo();
  if (d.find(':') == std::string::npos || p == 'S' || p == 'M' || d.size() < 3 || l.carimbo.size() < 3) return false;
  auto segundos = [](const std::string& t) {
    return DataHoraParaAMDHM(t.substr(0, t.size() - 3)) + t.substr(t.size() - 2);
  };
  const std::string mostrada = segundos(d), viva = segundos(l.carimbo);
  if (viva > mostrada) return false;
  if (viva < mostrada) return true;
  auto valor = [&](const std::string& rotulo) {
    const size_t p0 = linha.find(rotulo);
    if (p0 == std::string::npos) return 0.0;
    const size_t ini = p0 + rotulo.size() + 1;
    const size_t fim = rotulo == "R$:" ? std::string::npos : linha.find(" -", ini);
    std::string t;
    for (char c : linha.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini))
      if (c != ',' && c != '.' && c != ' ') t += c;
    return Numero(t).value_or(0);
  };
  return valor("Neg:") > Numero(l.neg).value_or(0) || valor("Vol:") > Numero(l.qtd).value_or(0) ||
         valor("R$:") > Numero(l.reais).value_or(0);
}

void MontaLeitura(JanelaAoVivo& j, const LeituraQM& l) {
  const std::string h = Maiusculas(CabecalhoLeitura(j));
  const char p = j.Periodo();
  std::string linha;
  if (p == 'S' || p == 'M') {
    const SerieBarras& s = j.Serie();
    const int cf = j.Cf();
    const double a = s.Fech(cf), b = cf > 1 ? s.Fech(cf - 1) : 0;
    const double pct = b != 0 ? 100 * (a / b - 1) : 0;
    linha = h + " - " + l.carimbo + " (" + (a > b ? "+" : "") + FormataNumero(pct, 2, true) + "%) - Ult: " +
            Dois(l.ultimo / 100) + " - Abert: " + Dois(s.Abert(cf)) + " - Max: " + Dois(s.Max(cf)) + " - Min: " +
            Dois(s.Min(cf)) + " - Neg: " + Zero(s.Neg(cf)) + " - Vol: " + Zero(s.Vol(cf)) + " - R$: " +
            Dois(s.Reais(cf));
  } else {
    linha = h + " - " + l.carimbo + " (" + l.variacao + ") - Ult: " + Dois(l.ultimo / 100) + " - Abert: " +
            Dois(l.abert / 100) + " - Max: " + Dois(l.max / 100) + " - Min: " + Dois(l.min / 100) + " - Neg: " +
            Zero(Numero(l.neg).value_or(0)) + " - Vol: " + Zero(Numero(l.qtd).value_or(0)) + " - R$: " +
            Dois(Numero(l.reais).value_or(0) / 100);
  }
  j.Leituras().txtDados = linha;
}

void MarcaUltCot(JanelaAoVivo& j, const std::string& t) { MarcaLegenda(j.Leituras(), kUltCot + t); }

void SuspendeUltCot(JanelaAoVivo& j) {
  EstadoAtualizacao& e = j.Leituras();
  e.legendaQM = " ";
  e.corQM = kCorCinzaClaro;
  e.corUlt = kCorBranca;
}

void RefazLeituraDiaria(JanelaAoVivo& j) {
  if (j.Periodo() != 'D') return;
  const SerieBarras& s = j.Serie();
  const int n = s.n();
  if (n < 1) return;
  double pct = 0;
  if (n > 1 && s.Fech(n - 1) > 0) {
    const double a = LeNumero(FormataNumero(s.Fech(n), 2)).value_or(0);
    const double b = LeNumero(FormataNumero(s.Fech(n - 1), 2)).value_or(0);
    if (b != 0) pct = (a - b) * 100 / b;
  }
  if (SessaoAtual().ModoTeste != "Teste") return;
  std::string& linha = j.Leituras().txtDados;
  const std::string cabeca = linha.substr(0, linha.find('-'));
  linha = cabeca + "- " + s.Data(n) + " (" + FormataNumero(pct, 1, true) + "%) - Ult: " + Dois(s.Fech(n)) +
          " - Abert: " + Dois(s.Abert(n)) + " - Max: " + Dois(s.Max(n)) + " - Min: " + Dois(s.Min(n)) +
          " - Ult: " + Dois(s.Fech(n)) + " - Neg: " + Zero(s.Neg(n)) + " - Vol: " + Zero(s.Vol(n)) +
          " - R$: " + Dois(s.Reais(n));
}

namespace {

// The record's ten fields (symbol, last, change, open, high, low, quantity,
// trades, money, stamp), a formula's "m" minus read back; false when the
// record is short of one.
bool CamposDoRegistroQM(const std::string& cotDia, std::vector<std::string>& campo) {
  size_t inicio = 0;
  for (int k = 0; k < 9; ++k) {
    const size_t traco = cotDia.find('-', inicio);
    if (traco == std::string::npos) return false;
    campo.push_back(cotDia.substr(inicio, traco - inicio));
    inicio = traco + 1;
  }
  campo.push_back(cotDia.substr(inicio));
  return true;
}

// The fields as the readout takes them, in dollars where the key asks;
// false when one does not read.
bool LeituraDosCampos(JanelaAoVivo& j, const std::vector<std::string>& campo, double ultimoLido, bool emDolar,
                      LeituraQM& l) {
  l.variacao = TextoVariacao(campo[2]);
  l.carimbo = CarimboCotacao(campo[9]);
  const auto abert = Numero(campo[3]), max = Numero(campo[4]), min = Numero(campo[5]);
  if (!abert || !max || !min || l.variacao.empty() || l.carimbo.size() < 8) return false;
  l.ultimo = ultimoLido;
  l.abert = *abert;
  l.max = *max;
  l.min = *min;
  l.qtd = campo[6];
  l.neg = campo[7];
  l.reais = campo[8];
  if (emDolar) {
    const std::string& dolar = SessaoAtual().DolarServidor;
    for (double* v : {&l.ultimo, &l.max, &l.min, &l.abert}) *v = EmDolares(*v, dolar, j.DolarUlt());
  }
  return true;
}

// A price that is no quote (not a number above 0, far from the last close)
// touches neither the bars nor the readouts; it is recorded once.
void RecusaPrecoVivo(JanelaAoVivo& j, const SerieBarras& s, int n, const std::string& lido, const std::string& cotDia) {
  EstadoAtualizacao& e = j.Leituras();
  if (e.qmRecusado == lido) return;
  e.qmRecusado = lido;
  ValoresErro& erro = ErroAtual();
  erro.ErroLocal = "FazQM";
  erro.ErroIndice = 4;
  erro.ErroNumero = "0";
  erro.ErroDescricao = "Cotação ao vivo recusada (fora da faixa do último fechamento " +
                       FormataNumero(s.Fech(n), 2, true) + "): " + cotDia.substr(0, 200);
  RegistraErro();
}

// The day's quote as the settings cache keeps it, the texts as read unless
// converted to dollars.
void GravaCotacaoDoDia(const std::string& chave, const LeituraQM& l, const std::vector<std::string>& campo,
                       bool emDolar) {
  auto texto = [&](const std::string& lido, double v) { return emDolar ? TextoNumero(v) : lido; };
  GravaConfig(kAplicacao, kSecaoCotacoes, chave,
              l.carimbo + "|" + texto(campo[3], l.abert) + "|" + TextoNumero(l.ultimo) + "|" +
                  texto(campo[4], l.max) + "|" + texto(campo[5], l.min) + "|" + l.qtd + "|" + l.neg + "|" +
                  l.reais + "|");
}

// What a live quote adds to a bar besides its prices.
struct VolumesQM {
  double neg = 0, vol = 0, reais = 0;
};

// Intraday charts: a quote of the last bar's day becomes its close, and says
// whether the bar's time is over. False when the after-market cut ends the
// update.
bool AtualizaIntraday(JanelaAoVivo& j, SerieBarras& s, int n, const LeituraQM& l, const std::string& dataViva,
                      bool& mesmoDia, bool& fimDaBarra) {
  const std::string dataN = s.Data(n);
  const std::string hms = l.carimbo.substr(l.carimbo.size() - 8);
  const int hora = static_cast<int>(LeInteiro(hms.substr(0, 2)).value_or(0));
  const int minuto = static_cast<int>(LeInteiro(hms.substr(3, 2)).value_or(0));
  if (CortaAfterQM(dataViva, hora, minuto, j.Titulo(), LeConfig(kAplicacao, kSecaoPref, kChaveSemAfterB),
                   SessaoAtual().Log_HVerao))
    return false;
  if (dataViva != Amd(dataN)) return true;
  mesmoDia = true;
  Barra b = s.Le(n);
  b.fech = l.ultimo / 100;
  s.Grava(n, b);
  if (dataN.size() >= 5) {
    int h = static_cast<int>(LeInteiro(dataN.substr(dataN.size() - 5, 2)).value_or(0));
    int m = static_cast<int>(LeInteiro(dataN.substr(dataN.size() - 2)).value_or(0));
    m += static_cast<int>(std::lround(std::nearbyint(LeNumero(j.Intervalo()).value_or(0))));
    if (m >= 120) h += 2, m -= 120;
    if (m >= 60) h += 1, m -= 60;
    const int fim = h * 100 + m;
    if (hora * 100 + minuto >= fim) fimDaBarra = true;
  }
  return true;
}

// Daily charts: the quote's day is the last bar (a formula's new day opens a
// bar; any other key's reloads the chart). False when the update ends.
bool AtualizaDiario(JanelaAoVivo& j, SerieBarras& s, int& n, const LeituraQM& l, const std::string& chave,
                    const std::string& dataViva, const VolumesQM& v) {
  if (Amd(s.Data(n)) != dataViva) {
    if (chave != "FORMULA") {
      SuspendeUltCot(j);
      j.AtualizaCotacao();
      return false;
    }
    if (!EscreveBarra(s, n + 1, l.carimbo, l.ultimo / 100, l.max / 100, l.min / 100, l.abert / 100, v.neg, v.vol,
                      v.reais / 100))
      return false;
    n = s.n();
    j.DefineCf(n);
    j.MaxMin();
  }
  EscreveBarra(s, n, l.carimbo, l.ultimo / 100, l.max / 100, l.min / 100, l.abert / 100, v.neg, v.vol, v.reais / 100);
  if (j.Leituras().legendaQM == " ") j.MaxMin();
  MarcaUltCot(j, s.Data(n));
  return true;
}

// Weekly and monthly charts: a quote of the period of the base the chart
// keeps adds to it; one of a later period writes the bar. False when the
// update ends.
bool AtualizaSemanalMensal(JanelaAoVivo& j, SerieBarras& s, int& n, const LeituraQM& l, char periodo,
                           const std::string& dataViva, const VolumesQM& v) {
  const std::string dataN = s.Data(n);
  const auto viva = LeInteiro(dataViva);
  const std::string base = j.BasePeriodo();
  const std::string dataBase = Amd(Substitui(base.substr(0, base.find('/')), "-", "/"));
  bool mesmo = false;
  if (periodo == 'M') {
    mesmo = dataViva.size() >= 6 && dataBase.size() >= 6 && dataViva.substr(4, 2) == dataBase.substr(4, 2);
  } else if (viva) {
    const int dia = static_cast<int>(*viva % 100), mes = static_cast<int>(*viva / 100 % 100),
              ano = static_cast<int>(*viva / 10000);
    const int w = DiaSemana(dia, mes, ano);
    int la = 0, lm = 0, ld = 0;
    DataDosDias(DiasDesdeEpoca(ano, mes, dia) - w, la, lm, ld);
    char amd[32];
    std::snprintf(amd, sizeof amd, "%04d%02d%02d", la, lm, ld);
    mesmo = dataBase > std::string(amd);
  }
  if (!mesmo) {
    if (dataBase == Amd(dataN)) ++n;  // bar n is still the loaded one: a new bar opens
    if (!EscreveBarra(s, n, l.carimbo, l.ultimo / 100, l.max / 100, l.min / 100, l.abert / 100, v.neg, v.vol,
                      v.reais / 100))
      return false;
    n = s.n();
    MarcaUltCot(j, s.Data(n));
    return true;
  }
  if (dataBase == dataViva) return false;
  MarcaUltCot(j, l.carimbo);
  if (base.empty()) return false;
  std::vector<double> b;
  size_t p = base.find('/');
  while (p != std::string::npos) {
    const size_t q = base.find('/', p + 1);
    b.push_back(Numero(base.substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1))
                    .value_or(LeNumero(base.substr(p + 1, q - p - 1)).value_or(0)));
    p = q;
  }
  if (b.size() < 7) return false;  // open, close, high, low, trades, quantity, money
  Barra barra = s.Le(n);
  barra.abert = b[0];
  barra.fech = l.ultimo / 100;
  barra.max = std::max(b[2], l.max / 100);
  barra.min = std::min(b[3], l.min / 100);
  barra.neg = b[4] + v.neg;
  barra.vol = b[5] + v.vol;
  barra.reais = b[6] + v.reais / 100;
  s.Grava(n, barra);
  return true;
}

// Daily, weekly and monthly charts, and intraday records of another day;
// false when the update ends.
bool AtualizaOutroDia(JanelaAoVivo& j, SerieBarras& s, int& n, const LeituraQM& l, char periodo,
                      const std::string& chave, const std::string& dataViva, const VolumesQM& v) {
  const std::string dataN = s.Data(n);
  if (dataN == l.carimbo.substr(0, 8) && j.Leituras().legendaQM == " ") return false;
  const auto viva = LeInteiro(dataViva), daBarra = LeInteiro(Amd(dataN));
  if (viva && daBarra && *viva - *daBarra > 32) {
    j.AtualizaCotacao();
    return false;
  }
  if (periodo == 'D') return AtualizaDiario(j, s, n, l, chave, dataViva, v);
  if (periodo == 'S' || periodo == 'M') return AtualizaSemanalMensal(j, s, n, l, periodo, dataViva, v);
  return false;
}

// The common end: the readout shown, the zoom kept up every 20 s, the last
// price drawn; the bar's end brings the next intraday bar.
void TerminaQM(JanelaAoVivo& j, const SerieBarras& s, const LeituraQM& l, char periodo, bool intraday,
               bool fimDaBarra) {
  EstadoAtualizacao& e = j.Leituras();
  e.qmVisivel = true;
  const long agora = AgoraSegundos(j.RelogioJanela());
  if (e.tagTimerQM.empty()) e.tagTimerQM = std::to_string(agora);
  if (Idade(agora, e.tagTimerQM) > 20 && (!intraday || !fimDaBarra)) {
    j.AplicaZoomQM();
    e.tagTimerQM = std::to_string(agora);
  }
  if (intraday) MarcaUltCot(j, l.carimbo);
  if (j.Cf() == s.n()) j.DesenhaUltimoPreco();
  if (periodo == 'D') RefazLeituraDiaria(j);
  if (fimDaBarra) j.AtualizaCotacao();
}

}  // namespace

void FazQM(JanelaAoVivo& j, const std::string& cotDia, bool intraday) {
  // No data, older bars on screen, another symbol.
  if (cotDia.find("-err") != std::string::npos) return;
  SerieBarras& s = j.Serie();
  int n = s.n();
  if (n < 1) return;
  if (j.Cf() < n) {
    SuspendeUltCot(j);
    return;
  }
  std::vector<std::string> campo;
  if (!CamposDoRegistroQM(cotDia, campo)) return;
  const std::string chave = j.SimboloChave();
  if (Maiusculas(campo[0]) != Maiusculas(Substitui(chave, "$", ""))) return;

  // The breakout of an intraday bar brings the full update forward.
  // A formula's negative value travels with "m" for its minus.
  for (size_t k : {1, 3, 4, 5})
    if (!campo[k].empty() && campo[k][0] == 'm') campo[k][0] = '-';
  const auto ultimoLido = Numero(campo[1]);
  if (!ultimoLido) return;
  const char periodo = j.Periodo();
  if (periodo == 'I' && (*ultimoLido > 100 * s.Max(n) || *ultimoLido < 100 * s.Min(n))) j.ReiniciaTimerQM(900);

  LeituraQM l;
  const bool emDolar = chave.find('$') != std::string::npos;
  if (!LeituraDosCampos(j, campo, *ultimoLido, emDolar, l)) return;
  const std::string dataViva = Amd(l.carimbo);
  if (!PrecoVivoAceito(l.ultimo, s, n, chave)) {
    RecusaPrecoVivo(j, s, n, campo[1], cotDia);
    return;
  }

  // The data line.
  if (ConfereLeitura(j, l)) return;
  if (!j.Cursor()) MontaLeitura(j, l);

  // What only the full update can follow.
  auto diaDoMes = [](const std::string& t) { return LeInteiro(t.substr(0, 2)).value_or(0); };
  if (l.ultimo / 100 > s.Max(n) || l.ultimo / 100 < s.Min(n) ||
      std::llabs(diaDoMes(s.Data(n)) - diaDoMes(l.carimbo)) > 1) {
    j.AtualizaCotacao();
    n = s.n();
    if (n < 1) return;
  }
  // The quantity, the day cache.
  const auto qtd = Numero(l.qtd);
  if (!qtd) l.qtd = "0";
  const VolumesQM v{Numero(l.neg).value_or(0), qtd.value_or(0), Numero(l.reais).value_or(0)};
  if (chave != "FORMULA") GravaCotacaoDoDia(chave, l, campo, emDolar);

  bool fimDaBarra = false;
  bool intradayMesmoDia = false;
  if (intraday && !AtualizaIntraday(j, s, n, l, dataViva, intradayMesmoDia, fimDaBarra)) return;
  if (!intradayMesmoDia && !AtualizaOutroDia(j, s, n, l, periodo, chave, dataViva, v)) return;
  TerminaQM(j, s, l, periodo, intraday, fimDaBarra);
}

}  // namespace qv
