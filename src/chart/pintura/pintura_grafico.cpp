// The paint entry and the grid step: scale, colour theme, frame, header
// line, variation text, price levels, volume-area texts, projected volume
// and the time grid.
#include "chart/escala/escala_preco.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/pintura/apoio_pintura.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/textos_pintura.h"
#include "common/monitores.h"
#include "platform/canvas_nulo.h"
#include "platform/numeros.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

namespace {

using pintura::Protegido;

constexpr Cor kBranco = 0xFFFFFF;

bool ComVolume(const ContextoPintura& c) { return c.j.controles.cboVolume != SerieVolume::SemVolume; }
bool Intraday(const ContextoPintura& c) { return c.j.grafico.valores.periodo == Periodo::Intraday; }
bool TemaEscuro(const ContextoPintura& c) { return c.j.menus.mnuFundoPreto; }
double BaseAreas(const ContextoPintura& c) { return ComVolume(c) ? 0 : 10; }

Cor CorGrade(const ContextoPintura& c) {
  if (c.j.menus.mnuRemoverLG) return TemaEscuro(c) ? 0 : kBranco;
  return TemaEscuro(c) ? 0x404040 : 0xE0E0E0;
}

// Text with its left edge at x and vertically centred on y.
void ImprimeCentradoY(Canvas& P, double x, double y, const std::string& texto, std::string_view medida) {
  P.DefinePontoAtualX(x);
  P.DefinePontoAtualY(y - P.AlturaTexto(medida) / 2);
  P.Imprime(texto);
}

void AplicaTema(ContextoPintura& c) {
  ControlesPintura& k = c.j.controles;
  const bool escuro = TemaEscuro(c);
  const bool janela1 = c.j.grafico.valores.janela == 1;
  k.corFundoJanela = escuro ? 0 : kBranco;
  k.corFundoNoticias = escuro ? 0 : kBranco;
  k.corTextoNoticias = escuro ? kBranco : 0;
  k.corFundoPaineis = escuro ? 0 : kBranco;
  if (escuro) {
    k.corFundoTxtDados = 0;
    k.corTextoTxtDados = janela1 ? 0xFFFFC0 : kBranco;
  } else {
    k.corFundoTxtDados = janela1 ? 0xFFFFF0 : kBranco;
    k.corTextoTxtDados = 0xFF0000;
  }
  c.j.zqBlack = escuro ? kBranco : 0;
  c.P.DefineCorFundo(k.corFundoPaineis);
  for (Canvas* p2 : c.j.P2)
    if (p2) p2->DefineCorFundo(k.corFundoPaineis);
  k.corLinhasPrevia = c.j.zqBlack;
}

// The variation text's size, in points (bold).
constexpr double kPontosVariacao = 14;

// The large variation text at the bottom left of the pane (daily, weekly and
// monthly charts); leaves the pen at zqBlack and the font at 8.25, normal.
void DesenhaVariacao(ContextoPintura& c, double valor, double anterior) {
  Canvas& P = c.P;
  if (!Intraday(c)) {
    const VariacaoExibida v = VariacaoParaExibir(valor, anterior, c.zqBlack());
    P.DefineTamanhoFonte(kPontosVariacao);
    P.DefineNegrito(true);
    const double x = P.EscalaEsquerda() + P.EscalaX(1.1 * c.j.controles.larguraCmdAuto, Unidade::Twip, Unidade::Usuario);
    const double y = ComVolume(c) ? -0.5 : 9.5;
    const double altura = P.AlturaTexto(v.texto);
    if (c.j.controles.tagP > 0)
      P.Caixa(x, y, x + c.j.controles.tagP, y + altura, c.j.controles.corFundoPaineis, true);
    P.DefinePontoAtual(x, y);
    P.DefineCorCaneta(v.cor);
    P.Imprime(v.texto);
    c.j.controles.tagP = P.LarguraTexto(v.texto);
    // Where the pointer's readout shows the variation of the bar under it.
    c.j.controles.xVariacao = x;
    c.j.controles.yVariacao = y;
  }
  P.DefineCorCaneta(c.zqBlack());
  P.DefineTamanhoFonte(8.25);
  P.DefineNegrito(false);
}

// Height of one line of the pane's font, in y units (positive).
double AlturaLinha(Canvas& P) { return std::abs(P.AlturaTexto("0")); }

// Pixels of a y distance.
double PixelsY(Canvas& P, double dy) { return std::abs(P.EscalaY(dy, Unidade::Usuario, Unidade::Pixel)); }

// Where the price labels of the right margin may go: between the bottom of
// the price area (above the volume series name when the volume area is
// shown) and the top of the pane, clear of the last-price box.
struct LugarRotulos {
  double base = 10, topo = 111;
  bool comCaixa = false;
  double centroCaixa = 0, meiaCaixa = 0;
  std::vector<std::pair<double, double>> ocupados;  // vertical spans of labels printed

  // The label's centre moved inside the room (by half a line at most, so
  // that it still reads as its level's), or none when it does not fit or
  // would cover the last-price box or another label.
  std::optional<double> Posicao(double y, double altura) {
    const double meia = altura / 2;
    const double dentro = std::clamp(y, base + meia, std::max(base + meia, topo - meia));
    if (std::abs(dentro - y) > meia) return std::nullopt;
    y = dentro;
    if (comCaixa && std::abs(y - centroCaixa) < meiaCaixa + meia) return std::nullopt;
    for (const auto& [a, b] : ocupados)
      if (y + meia > a && y - meia < b) return std::nullopt;
    ocupados.emplace_back(y - meia, y + meia);
    return y;
  }
};

// The y of a price on the pane during the grid step, before the bar painter
// turns Maximo and Minimo into scale values.
std::optional<double> YDoPrecoNaGrade(const ContextoPintura& c, double preco) {
  const VisaoGrafico& v = c.visao;
  if (c.escalaLog) {
    const auto lMax = LogComFator(v.Maximo, c.chkLogTag), lMin = LogComFator(v.Minimo, c.chkLogTag),
               l = LogComFator(preco, c.chkLogTag);
    if (!lMax || !lMin || !l || !(*lMax > *lMin)) return std::nullopt;
    return 10 + (*l - *lMin) * 100 / (*lMax - *lMin);
  }
  if (!(v.Maximo > v.Minimo)) return std::nullopt;
  return 10 + (preco - v.Minimo) * 100 / (v.Maximo - v.Minimo);
}

LugarRotulos LugarDosRotulos(ContextoPintura& c) {
  Canvas& P = c.P;
  LugarRotulos l;
  const double linha = AlturaLinha(P);
  // The volume series name is centred on the separator at y = 10.
  l.base = ComVolume(c) ? 10 + linha / 2 : 10;
  // The bar painter puts the last-price box, two lines high in bold, on the
  // close of the last bar shown.
  const int cf = c.visao.Cf;
  if (cf >= 1 && cf <= c.n()) {
    if (const auto y = YDoPrecoNaGrade(c, c.serie.Fech(cf))) {
      P.DefineNegrito(true);
      l.meiaCaixa = std::abs(P.AlturaTexto("0"));
      P.DefineNegrito(false);
      l.comCaixa = true;
      // Where the bar painter keeps the box: whole inside the pane.
      const double topo = P.EscalaTopo(), base = P.EscalaTopo() + P.EscalaAltura();
      l.centroCaixa = topo - base > 4 * l.meiaCaixa ? std::clamp(*y, base + l.meiaCaixa, topo - l.meiaCaixa) : *y;
    }
  }
  return l;
}

void NivelLinear(ContextoPintura& c, double y) {
  Canvas& P = c.P;
  P.DefineEstiloTraco(EstiloLinha::Solido);
  P.Linha(99.9, y, 100.1, y, c.zqBlack());
  P.DefineEstiloTraco(EstiloLinha::Pontilhado);
  P.Linha(0, y, 100, y, CorGrade(c));
  P.DefineEstiloTraco(EstiloLinha::Solido);
  P.DefineCorCaneta(c.zqBlack());
}

void NiveisLineares(ContextoPintura& c) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  P.DefineNegrito(false);
  const double faixa = v.Maximo - v.Minimo;
  const double linha = AlturaLinha(P);
  // As many round levels as the scale's divisions allow, and no more than
  // leave a line and a half of room between two labels.
  const double alturaArea = PixelsY(P, 100);
  const double alturaTexto = PixelsY(P, linha);
  int divisoes = c.Nvalues;
  if (alturaTexto > 0) divisoes = std::min(divisoes, static_cast<int>(alturaArea / (alturaTexto * 1.5)));
  const double passo = PassoRedondo(faixa, std::max(divisoes, 1));
  LugarRotulos lugar = LugarDosRotulos(c);
  if (!(passo > 0)) {
    // A flat range: one level, at the top, with the only price there is.
    Protegido([&] {
      NivelLinear(c, 110);
      const std::string texto = FormataNumero(ArredondaTick(v.Maximo, c.j.grafico.tagTicker), 2, true);
      if (const auto y = lugar.Posicao(110, linha); y && !texto.empty()) ImprimeCentradoY(P, 100.3, *y, texto, texto);
    });
    return;
  }
  // Levels on the multiples of the step inside the range; none at the bottom.
  const double primeiro = std::floor(v.Minimo / passo) + 1;
  for (double k = primeiro;; ++k) {
    const double preco = k * passo;
    if (preco > v.Maximo + passo * 1e-9) break;
    Protegido([&] {
      const double y = 10 + (preco - v.Minimo) * 100 / faixa;
      NivelLinear(c, y);
      const std::string texto = FormataNumero(ArredondaTick(preco, c.j.grafico.tagTicker), 2, true);
      if (texto.empty()) return;
      if (const auto lugarY = lugar.Posicao(y, linha)) ImprimeCentradoY(P, 100.3, *lugarY, texto, texto);
    });
  }
}

void NiveisLog(ContextoPintura& c) {
  struct Nivel {
    int i;
    bool tracoPonto;  // dash-dot line and bold label; dotted and normal otherwise
  };
  static constexpr std::array<Nivel, 8> kNiveis{{{8, true}, {29, false}, {51, false}, {72, true},
                                                 {88, false}, {104, true}, {120, true}, {128, true}}};
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  LugarRotulos lugar = LugarDosRotulos(c);
  for (const Nivel& nivel : kNiveis) {
    if (nivel.i > c.Nvalues) continue;
    Protegido([&] {
      const double y = 10 + (nivel.i * 100.0) / c.Nvalues;
      P.DefineEstiloTraco(EstiloLinha::Solido);
      P.Linha(99.9, y, 100.1, y, c.zqBlack());
      P.DefineEstiloTraco(nivel.tracoPonto ? EstiloLinha::TracoPonto : EstiloLinha::Pontilhado);
      P.Linha(0, y, 100, y, CorGrade(c));
      P.DefineEstiloTraco(EstiloLinha::Solido);
      P.DefineCorCaneta(c.zqBlack());
      P.DefineNegrito(nivel.tracoPonto);
      // A scale end that has no logarithm gives no label.
      const auto lMax = LogComFator(v.Maximo, c.chkLogTag);
      std::optional<double> posicao;
      if (v.Minimo != 0) {
        const auto lMin = LogComFator(v.Minimo, c.chkLogTag);
        if (lMax && lMin) posicao = *lMin + (*lMax - *lMin) * nivel.i / c.Nvalues;
      } else if (lMax) {
        posicao = *lMax * nivel.i / c.Nvalues;
      }
      if (posicao) {
        if (const auto preco = ExpComFator(*posicao, c.chkLogTag)) {
          const std::string texto =
              FormataNumero(ArredondaTick(*preco, c.j.grafico.tagTicker), 2, true);
          if (const auto lugarY = lugar.Posicao(y, std::abs(P.AlturaTexto(texto))))
            ImprimeCentradoY(P, 100.3, *lugarY, texto, texto);
        }
      }
      P.DefineNegrito(false);
    });
  }
}

struct RotuloVolume {
  const char* nome;
  Cor cor;
};

RotuloVolume RotuloDaSerie(SerieVolume s) {
  switch (s) {
    case SerieVolume::Negocios: return {"Negócios", 0xFF0000};
    case SerieVolume::Quantidade: return {"Volume", 0xFF00FF};
    default: return {"Vol R$", 0x00C000};
  }
}

double ValorVolume(const SerieBarras& serie, SerieVolume s, int k) {
  switch (s) {
    case SerieVolume::Negocios: return serie.Neg(k);
    case SerieVolume::Quantidade: return serie.Vol(k);
    default: return serie.Reais(k);
  }
}

void TextosVolume(ContextoPintura& c) {
  Canvas& P = c.P;
  const SerieVolume s = c.j.controles.cboVolume;
  const RotuloVolume rotulo = RotuloDaSerie(s);
  P.DefineEstiloTraco(EstiloLinha::Solido);
  P.DefineCorCaneta(c.zqBlack());
  P.Linha(100, 10, 100.1, 10);
  P.Linha(0, 10, 100, 10);
  P.DefineNegrito(true);
  P.DefineCorCaneta(rotulo.cor);
  ImprimeCentradoY(P, 100.2, 10, rotulo.nome, "V");
  P.DefineNegrito(false);
  P.DefineCorCaneta(c.zqBlack());
  P.Linha(99.9, 5, 100.1, 5);
  // Half the volume area's top, short and with its unit: "34,8 mil". In a
  // low area it moves down clear of the series name, and it is left out
  // when it would reach the date labels.
  const std::string metade = TextoVolumeEixo(c.visao.MaxVol / 2);
  const double linha = AlturaLinha(P);
  const double yMetade = std::min(5.0, 10 - linha);
  if (!metade.empty() && yMetade - linha / 2 >= -1) ImprimeCentradoY(P, 100.2, yMetade, metade, metade);

  // Projected volume: daily charts only.
  if (c.j.grafico.valores.periodo != Periodo::Diario) return;
  const int n = c.n();
  if (n < 1) return;
  const bool bmf = c.j.grafico.valores.titulo.find("(BMF)") != std::string::npos;
  const auto projecao = VolumeProjetado(c.serie.Data(n), ValorVolume(c.serie, s, n), bmf,
                                        c.j.grafico.tagTicker, c.sessao.Log_HVerao);
  if (!projecao) return;
  std::string texto;
  switch (s) {
    case SerieVolume::Negocios: texto = "Volume Projetado = " + FormataNumero(*projecao, 0, true) + " negócios"; break;
    case SerieVolume::Quantidade: texto = "Volume Projetado = " + FormataNumero(*projecao, 0, true) + " papéis"; break;
    default: texto = "Volume Projetado = R$ " + FormataNumero(*projecao, 2, true); break;
  }
  P.DefineCorCaneta(rotulo.cor);
  ImprimeCentradoY(P, 1, 9, texto, texto);
  P.DefineCorCaneta(c.zqBlack());
}

// One date label of the time grid: its text (one or two lines) and where
// it would start.
struct RotuloData {
  std::string primeira, segunda;  // time and day on intraday charts; the date alone otherwise
  double x0 = 0, largura = 0;
};

std::optional<RotuloData> RotuloDoSlot(ContextoPintura& c, int barra, double x) {
  Canvas& P = c.P;
  // A slot past the newest bar gets its line but no label.
  if (barra < 1 || barra > c.n()) return std::nullopt;
  const std::string data = c.serie.Data(barra).substr(0, 14);
  RotuloData r;
  if (Intraday(c) && data.find(':') != std::string::npos) {
    const size_t branco = data.find(' ');
    r.primeira = branco == std::string::npos ? std::string() : data.substr(branco + 1);
    r.segunda = data.substr(0, 5);
    r.x0 = x - P.LarguraTexto(r.primeira) / 2;
    r.largura = std::max(P.LarguraTexto(r.primeira), P.LarguraTexto(r.segunda));
  } else {
    r.primeira = RotuloDataEixo(data, c.j.grafico.valores.periodo == Periodo::Mensal);
    r.largura = P.LarguraTexto(r.primeira);
    r.x0 = x - r.largura / 2;
  }
  return r;
}

void GradeVertical(ContextoPintura& c) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  if (v.Dias < 1) return;
  const double b = BaseAreas(c);
  std::vector<std::pair<int, RotuloData>> rotulos;
  for (const int s : SlotsMarcados(v.Dias)) {
    Protegido([&] {
      const double x = (s - 0.5) * 100 / v.Dias;
      P.DefineEstiloTraco(EstiloLinha::Solido);
      P.Linha(x, b, x, b - 1, c.zqBlack());
      P.DefineEstiloTraco(EstiloLinha::Pontilhado);
      P.Linha(x, b, x, 110, CorGrade(c));
      P.DefineCorCaneta(c.zqBlack());
      P.DefineEstiloTraco(EstiloLinha::Solido);
      if (auto r = RotuloDoSlot(c, v.ZZ ? s : v.Co + s, x)) rotulos.emplace_back(s, std::move(*r));
    });
  }
  if (rotulos.empty()) return;

  // Labels stay inside the pane and never cover one another or the
  // variation text at the bottom left: the newest date is kept first, the
  // others from the left while they fit.
  const double espaco = P.LarguraTexto("  ");
  const double direita = P.EscalaEsquerda() + P.EscalaLargura();
  std::vector<std::pair<double, double>> ocupados;
  if (!Intraday(c) && c.j.controles.tagP > 0) {
    const double x = P.EscalaEsquerda() + P.EscalaX(1.1 * c.j.controles.larguraCmdAuto, Unidade::Twip, Unidade::Usuario);
    ocupados.emplace_back(x, x + c.j.controles.tagP);
  }
  auto cabe = [&](RotuloData& r) {
    r.x0 = std::clamp(r.x0, P.EscalaEsquerda(), std::max(P.EscalaEsquerda(), direita - r.largura));
    for (const auto& [a, z] : ocupados)
      if (r.x0 < z + espaco && r.x0 + r.largura + espaco > a) return false;
    ocupados.emplace_back(r.x0, r.x0 + r.largura);
    return true;
  };
  std::vector<bool> mostra(rotulos.size());
  mostra.back() = cabe(rotulos.back().second);
  for (size_t k = 0; k + 1 < rotulos.size(); ++k) mostra[k] = cabe(rotulos[k].second);

  for (size_t k = 0; k < rotulos.size(); ++k) {
    if (!mostra[k]) continue;
    const RotuloData& r = rotulos[k].second;
    Protegido([&] {
      P.DefinePontoAtual(r.x0, b - 1);
      P.Imprime(r.primeira);
      if (!r.segunda.empty()) {
        P.DefinePontoAtual(r.x0, b - 1 + P.AlturaTexto(r.primeira));
        P.Imprime(r.segunda);
      }
    });
  }
}

// The right margin: the room the character count of the newest close gives,
// widened until the widest text printed there fits (the top and bottom price
// labels, the last-price box in bold, the volume series name and its
// half-volume label).
double MargemDosRotulos(ContextoPintura& c, double margem) {
  const VisaoGrafico& v = c.visao;
  const double largura = c.P.LarguraPixels();
  // Room after the text: a few pixels so that nothing touches the edge.
  constexpr double kFolga = 4;
  auto exige = [&](const std::string& texto, bool negrito, double recuo) {
    if (texto.empty()) return;
    margem = std::max(margem, MargemParaRotulo(LarguraEstimadaPixels(texto, negrito) + kFolga, recuo, largura));
  };
  const std::string& simbolo = c.j.grafico.tagTicker;
  exige(FormataNumero(ArredondaTick(v.Maximo, simbolo), 2, true), false, 0.3);
  exige(FormataNumero(ArredondaTick(v.Minimo, simbolo), 2, true), false, 0.3);
  if (v.Cf >= 1 && v.Cf <= c.n()) exige(FormataNumero(c.serie.Fech(v.Cf), 2, true), true, 0.25);
  if (ComVolume(c)) {
    exige(RotuloDaSerie(c.j.controles.cboVolume).nome, true, 0.2);
    exige(TextoVolumeEixo(v.MaxVol / 2), false, 0.2);
  }
  return margem;
}

}  // namespace

void Display_Grid(ContextoPintura& c) {
  Canvas& P = c.P;
  VisaoGrafico& v = c.visao;
  Protegido([&] {
    if (c.j.menus.gravar) {
      v.Minimo *= 0.99;
      v.Maximo *= 1.01;
    }
  });
  Protegido([&] {
    const int n = c.n();
    c.j.xMax = MargemDireita(n >= 1 ? c.serie.Fech(n) : 0, P.LarguraTwips());
    c.j.yMax = MargemInferior(c.j.controles.alturaTxtDados, Intraday(c), MargemMoldura, P.AlturaTwips(),
                              ComVolume(c));
    c.j.xMax = MargemDosRotulos(c, c.j.xMax);
    P.DefineEscalaCantos(-1, 111, 100 + c.j.xMax, ComVolume(c) ? -c.j.yMax : 10 - c.j.yMax);
  });
  Protegido([&] { AplicaTema(c); });

  // Header line (left alone while a live session shows the newest bar,
  // unless it still shows another symbol or period: the live quote keeps
  // only this chart's line current) and the variation text.
  Protegido([&] {
    if (c.sessao.ModoTeste == "Teste" || v.Cf < c.n() ||
        LinhaDeOutroGrafico(c.j.controles.txtDados, c.j.grafico.tagTicker, c.j.controles.RotuloPeriodo)) {
      if (auto linha = LinhaCabecalho(c.serie, v.Cf, c.j.grafico.tagTicker, c.j.controles.RotuloPeriodo))
        c.j.controles.txtDados = std::move(*linha);
    }
  });
  Protegido([&] { DesenhaVariacao(c, c.serie.Fech(v.Cf), c.serie.Fech(v.Cf - 1)); });

  Protegido([&] {
    const double b = BaseAreas(c);
    P.DefineEstiloTraco(EstiloLinha::Solido);
    P.Linha(100, b, 100, 110, c.zqBlack());
    P.Linha(0, b, 100, b, c.zqBlack());
  });
  if (c.escalaLog)
    NiveisLog(c);
  else
    NiveisLineares(c);
  if (ComVolume(c)) Protegido([&] { TextosVolume(c); });
  GradeVertical(c);
}

ResultadoPintura DisplayGrap(JanelaPintura& janela, Canvas& P, bool enviaAcoes) {
  ResultadoPintura resultado;
  const VisaoGrafico& v = janela.grafico.visao;
  // With a strategy applied the paint runs even on a 0-0 scale.
  if (v.Maximo == 0 && v.Minimo == 0 && !ParametrosDe(janela.partes).Strat) return resultado;
  if (!janela.GraficoPronto) return resultado;
  if (v.Co == 0) return resultado;

  ContextoPintura c(janela, P);
  c.enviaAcoes = enviaAcoes;
  c.escalaLog = janela.controles.chkLog2;
  c.chkLogTag = janela.grafico.valores.chkLogTag;
  Protegido([&] { P.Limpa(); });
  c.Nvalues = c.escalaLog ? 128 : 8;
  Display_Grid(c);
  const SerieBarras& s = janela.grafico.serie;
  c.xAb.assign(s.Aberts().begin(), s.Aberts().end());
  c.xFe.assign(s.Fechs().begin(), s.Fechs().end());
  c.xMa.assign(s.Maximos().begin(), s.Maximos().end());
  c.xMI.assign(s.Minimos().begin(), s.Minimos().end());
  Display_Bars(c);
  resultado.pintou = true;
  resultado.atualizaDepois = c.atualizaDepois;
  if (c.atualizaDepois && enviaAcoes && !janela.atualizacaoEmCurso) {
    janela.atualizacaoEmCurso = true;
    Protegido([&] { janela.servicos->AtualizaCotacao(); });
    janela.atualizacaoEmCurso = false;
  }
  return resultado;
}

std::vector<Fonte> FontesDaGrade() {
  Fonte rotulos;
  Fonte negritos;
  negritos.negrito = true;
  Fonte variacao = negritos;
  variacao.tamanho = kPontosVariacao;
  return {rotulos, negritos, variacao};
}

ResultadoPintura PinturaSemTela(JanelaPintura& janela, int larguraPixels, int alturaPixels, bool enviaAcoes) {
  CanvasNulo nulo(larguraPixels, alturaPixels);
  return DisplayGrap(janela, nulo, enviaAcoes);
}

}  // namespace qv
