#include "studies/osciladores_kernels.h"

#include "chart/paint/soma_janela.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// True when every output holds the inputs' bars; bars 0 and 1, which no
// kernel gives a value, then hold NaN and the kernel writes the others. On
// false every output entry it can hold is NaN.
bool SaidasProntas(size_t tamanho, bool parametrosValidos, std::initializer_list<std::span<double>> saidas) {
  for (const auto& s : saidas)
    if (s.size() < tamanho || !parametrosValidos) {
      for (const auto& t : saidas) std::fill(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(std::min(tamanho, t.size())), kSemValor);
      return false;
    }
  for (const auto& s : saidas)
    for (size_t i = 0; i < std::min<size_t>(tamanho, 2); ++i) s[i] = kSemValor;
  return true;
}

}  // namespace

// --- DMI ---------------------------------------------------------------

bool CalculaDMI(std::span<const double> max, std::span<const double> min, std::span<const double> fech,
                int periodo, std::span<double> diMais, std::span<double> diMenos, std::span<double> adx) {
  const size_t tamanho = std::min({max.size(), min.size(), fech.size()});
  if (!SaidasProntas(tamanho, InicioDMI(periodo) != 0, {diMais, diMenos, adx})) return false;
  const int n = static_cast<int>(tamanho) - 1;
  const double p = periodo, inverso = 1.0 / p, guarda = (periodo - 1) * inverso;
  double sMais = 0, sMenos = 0, sTr = 0, a = 0;
  for (int i = 2; i <= n; ++i) {
    const double sobe = max[i] - max[i - 1];
    const double desce = min[i - 1] - min[i];
    double dmMais = 0, dmMenos = 0;
    if (!((sobe < 0 && desce < 0) || sobe == desce)) {
      if (sobe > desce)
        dmMais = sobe;
      else
        dmMenos = desce;
    }
    const double anterior = fech[i - 1];
    const double tr = std::max({std::fabs(max[i] - min[i]), std::fabs(max[i] - anterior), std::fabs(min[i] - anterior)});
    sMais = sMais - sMais * inverso + dmMais;
    sMenos = sMenos - sMenos * inverso + dmMenos;
    sTr = sTr - sTr * inverso + tr;
    double dx = 0;
    if (sTr != 0) {
      const double dp = 100 * sMais / sTr, dm = 100 * sMenos / sTr;
      diMais[i] = dp;
      diMenos[i] = dm;
      if (dp + dm != 0) dx = 100 * std::fabs(dp - dm) / (dp + dm);
    } else {
      diMais[i] = diMenos[i] = kSemValor;
    }
    a = a * guarda + dx * inverso;
    adx[i] = a;
  }
  return true;
}

ModoDMI ModoDMIDoTexto(std::string_view texto) {
  if (texto == "1") return ModoDMI::CorteADX;
  if (texto == "2") return ModoDMI::SoCruzamento;
  return ModoDMI::Automatico;
}

DecisaoOsc DecideDMI(ModoDMI modo, double diMais, double diMenos, double adx, int corte, DecisaoOsc anterior) {
  switch (modo) {
    case ModoDMI::CorteADX:
      if (!(adx >= corte)) return DecisaoOsc::Zera;
      [[fallthrough]];
    case ModoDMI::SoCruzamento:
      if (diMais > diMenos) return DecisaoOsc::Compra;
      if (diMenos > diMais) return DecisaoOsc::Venda;
      return DecisaoOsc::Zera;
    case ModoDMI::Automatico:
      // A position opens only while both lines lie above the ADX, and is
      // held while its own line stays above the other one and the ADX.
      if (diMais > diMenos && diMais > adx && (diMenos > adx || anterior == DecisaoOsc::Compra))
        return DecisaoOsc::Compra;
      if (diMenos > diMais && diMenos > adx && (diMais > adx || anterior == DecisaoOsc::Venda))
        return DecisaoOsc::Venda;
      return DecisaoOsc::Zera;
  }
  return DecisaoOsc::Zera;
}

// --- Trix ----------------------------------------------------------------

bool CalculaTrix(std::span<const double> fech, int periodo, std::span<double> trix, std::span<double> sinal) {
  if (!SaidasProntas(fech.size(), InicioTrix(periodo) != 0, {trix, sinal})) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  const double a = 2.0 / (static_cast<double>(periodo) + 1), b = 1 - a;
  // Each stage takes the previous bar's value of the stage before it.
  double e1 = 0, e2 = 0, e3 = 0;
  // The Trix of the signal's window (0 for a bar without one), as a ring,
  // and their sum, counted again now and then so that its rounding never
  // builds up over a long history.
  double janela[kBarrasSinalTrix] = {};
  int posicao = 0;
  double soma = 0;
  const int inicio = InicioTrix(periodo);
  // A product in place of a second division per bar (the divider is the
  // kernel's slowest unit); it differs from the quotient in the last bit at
  // most.
  constexpr double umNono = 1.0 / kBarrasSinalTrix;
  for (int j = 2; j <= n; ++j) {
    const double e3Antes = e3;
    e3 = a * e2 + b * e3;
    e2 = a * e1 + b * e2;
    e1 = a * fech[j - 1] + b * e1;
    double t = 0;
    if (e3Antes != 0) {
      t = (e3 - e3Antes) / e3Antes * 100;
      trix[j] = t;
    } else {
      trix[j] = kSemValor;
    }
    soma += t - janela[posicao];
    janela[posicao] = t;
    if (++posicao == kBarrasSinalTrix) posicao = 0;
    if ((j & 511) == 0) {
      soma = 0;
      for (double v : janela) soma += v;
    }
    sinal[j] = j >= inicio ? soma * umNono : kSemValor;
  }
  return true;
}

// --- MACD ----------------------------------------------------------------

bool CalculaMACD(std::span<const double> fech, int rapida, int lenta, int sinal, std::span<double> macd,
                 std::span<double> linhaSinal, std::span<double> histograma) {
  if (!SaidasProntas(fech.size(), InicioMACD(rapida, lenta, sinal) != 0, {macd, linhaSinal, histograma})) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  const double aR = 2.0 / (rapida + 1), aL = 2.0 / (lenta + 1), aS = 2.0 / (sinal + 1);
  const int64_t semMedias = int64_t{4} * sinal, semSinal = int64_t{3} * sinal;
  // The simple average of the p closes ending at bar i; bars before 1 count
  // as bar 1.
  auto mediaSimples = [&](int i, int p) {
    double s = 0;
    for (int64_t k = int64_t{i} - p + 1; k <= i; ++k) s += fech[static_cast<size_t>(std::max<int64_t>(k, 1))];
    return s / p;
  };
  double A = 0, B = 0, S = 0;
  for (int i = 2; i <= n; ++i) {
    const double c = fech[i];
    if (i == semMedias) {
      A = mediaSimples(i, rapida);
      B = mediaSimples(i, lenta);
    } else {
      A = c * aR + (1 - aR) * A;
      B = c * aL + (1 - aL) * B;
    }
    const double M = A - B;
    macd[i] = M;
    if (i == semSinal) {
      // Bar 1's MACD is 0 in the running averages that start from it.
      double s = 0;
      for (int k = i - sinal + 1; k <= i; ++k) s += k >= 2 ? macd[k] : 0;
      S = s / sinal;
    } else {
      S = M * aS + (1 - aS) * S;
    }
    linhaSinal[i] = S;
    histograma[i] = M - S;
  }
  return true;
}

DecisaoOsc DecideMACD(double yMacd, double ySinal) {
  if (yMacd > ySinal) return DecisaoOsc::Compra;
  if (yMacd < ySinal) return DecisaoOsc::Venda;
  return DecisaoOsc::Zera;
}

// --- Didi oscillator -------------------------------------------------------

namespace {

// Simple averages of period p of the closes of bars 1..n into `saida`, bars
// before 1 counting as bar 1: a sliding sum, counted afresh now and then.
void MediaDidi(std::span<const double> fech, int n, int p, std::span<double> saida) {
  const auto valor = [&](int k) { return fech[static_cast<size_t>(std::max(k, 1))]; };
  SomaJanela soma(p);
  const int recontagem = BarrasEntreRecontagens(p);
  int desde = 0;
  for (int i = 1; i <= n; ++i) {
    if (i == 1 || recontagem == 0 || i - desde >= recontagem) {
      soma.Recomeca(i, valor, false);
      desde = i;
    } else {
      soma.Desliza(valor(i), valor(i - p));
    }
    saida[static_cast<size_t>(i)] = soma.Total() / p;
  }
}

}  // namespace

bool CalculaOscDidi(std::span<const double> fech, int a, int b, int c, std::span<double> curta,
                    std::span<double> media, std::span<double> longa) {
  if (!SaidasProntas(fech.size(), InicioOscDidi(a, b, c) != 0, {curta, media, longa})) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  MediaDidi(fech, n, a, curta);
  MediaDidi(fech, n, b, media);
  MediaDidi(fech, n, c, longa);
  for (int i = 1; i <= n; ++i) {
    const double m = media[i];
    if (m == 0 || !std::isfinite(m)) {
      curta[i] = media[i] = longa[i] = kSemValor;
      continue;
    }
    // One division a bar: equal averages still give equal lines.
    const double porMedia = 1 / m;
    curta[i] *= porMedia;
    longa[i] *= porMedia;
    media[i] = 1;
  }
  return true;
}

double ToleranciaDidi(std::span<const double> curta, std::span<const double> longa) {
  double maximo = 0, minimo = 2;
  const size_t n = std::min(curta.size(), longa.size());
  for (size_t i = 2; i < n; ++i)
    for (double v : {curta[i], longa[i]}) {
      if (v > maximo) maximo = v;
      if (v > 0 && v < minimo) minimo = v;
    }
  const double amplitude = maximo - minimo;
  return amplitude > 0.1 ? 0.01 : amplitude / 10;
}

void DecisoesDidi(std::span<const double> curta, std::span<const double> longa, double s,
                  std::span<DecisaoOsc> decisoes) {
  const size_t n = std::min({curta.size(), longa.size(), decisoes.size()});
  const double baixo = 1 - 2 * s, alto = 1 + 2 * s;
  auto naFaixa = [&](size_t i) { return curta[i] >= baixo && curta[i] <= alto && longa[i] >= baixo && longa[i] <= alto; };
  int estado = 0;  // 0 none, 1 bought, 2 sold
  for (size_t i = 1; i < n; ++i) {
    // Bars 1 and 2 have no two bars before them: no needle there.
    bool agulhaCompra = false, agulhaVenda = false;
    if (i >= 3 && naFaixa(i - 1)) {
      agulhaCompra = curta[i - 1] > longa[i - 1] && curta[i - 2] < longa[i - 2];
      agulhaVenda = longa[i - 1] > curta[i - 1] && curta[i - 2] > longa[i - 2];
    }
    if (agulhaCompra)
      estado = 1;
    else if (agulhaVenda)
      estado = 2;
    else if (!((estado == 1 && curta[i] > longa[i]) || (estado == 2 && longa[i] > curta[i])))
      estado = 0;
    if (curta[i] > longa[i] && estado == 1)
      decisoes[i] = DecisaoOsc::Compra;
    else if (longa[i] > curta[i] && estado == 2)
      decisoes[i] = DecisaoOsc::Venda;
    else
      decisoes[i] = DecisaoOsc::Zera;
  }
  if (n > 0) decisoes[0] = DecisaoOsc::Zera;
}

}  // namespace qv
