// The paint entry and the grid step: scale, colour theme, frame, header
// line, variation text, price levels, volume-area texts, projected volume
// and the time grid.
#include "chart/escala_preco.h"
#include "chart/paint/apoio_pintura.h"
#include "chart/paint/contexto_pintura.h"
#include "chart/paint/textos_pintura.h"
#include "common/monitores.h"
#include "platform/canvas_nulo.h"
#include "platform/numeros.h"

#include <array>
#include <cmath>
#include <string>

namespace qv {

namespace {

using pintura::Protegido;

constexpr Cor kBranco = 0xFFFFFF;

bool ComVolume(const ContextoPintura& c) { return c.j.controles.cboVolume != SerieVolume::SemVolume; }
bool Intraday(const ContextoPintura& c) { return c.j.grafico.valores.periodo == Periodo::Intraday; }
bool TemaEscuro(const ContextoPintura& c) { return c.j.menus.mnuFundoPreto; }
// Lower edge of the framed area: the volume area takes y 0 to 10 and prices 10 to 110, so without
// volume the frame starts at 10.
double BaseAreas(const ContextoPintura& c) { return ComVolume(c) ? 0 : 10; }

// Removed grid lines are still drawn, but in the panel background colour that AplicaTema sets, so
// they do not show.
Cor CorGrade(const ContextoPintura& c) {
  if (c.j.menus.mnuRemoverLG) return TemaEscuro(c) ? 0 : kBranco;
  return TemaEscuro(c) ? 0x404040 : 0xE0E0E0;
}

// Text with its left edge at x and vertically centred on y.
void ImprimeCentradoY(Canvas& P, double x, double y, const std::string& texto, std::string_view medida) {
  // medida gives only the height and texto is what gets printed, which lets a caller centre a word
  // by the height of a single letter.
  P.DefinePontoAtualX(x);
  P.DefinePontoAtualY(y - P.AlturaTexto(medida) / 2);
  P.Imprime(texto);
}

// Has to run before the steps that draw, since they take the foreground colour and the panel
// background from what is stored here.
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
  // The foreground, not a fixed black: it becomes white on the dark theme.
  c.j.zqBlack = escuro ? kBranco : 0;
  c.P.DefineCorFundo(k.corFundoPaineis);
  for (Canvas* p2 : c.j.P2)
    if (p2) p2->DefineCorFundo(k.corFundoPaineis);
  k.corLinhasPrevia = c.j.zqBlack;
}

// The large variation text at the bottom left of the pane (daily, weekly and
// monthly charts); leaves the pen at zqBlack and the font at 8.25, normal.
void DesenhaVariacao(ContextoPintura& c, double valor, double anterior) {
  Canvas& P = c.P;
  if (!Intraday(c)) {
    const std::string texto = TextoVariacao(valor, anterior);
    // The zero test is made on the values as shown with two decimals, so 0.004 counts as zero, and
    // so does a text that does not read back as a number.
    const bool zero = LeNumero(FormataNumero(valor, 2)).value_or(0) == 0 ||
                      LeNumero(FormataNumero(anterior, 2)).value_or(0) == 0;
    // Size and weight come first because the height and width measured below depend on them.
    P.DefineTamanhoFonte(14);
    P.DefineNegrito(true);
    const double x = P.EscalaEsquerda() + P.EscalaX(1.1 * c.j.controles.larguraCmdAuto, Unidade::Twip, Unidade::Usuario);
    const double y = ComVolume(c) ? -0.5 : 9.5;
    const double altura = P.AlturaTexto(texto);
    // tagP still holds the width of the text from the previous paint, so this box covers that text
    // before the new one is printed.
    if (c.j.controles.tagP > 0)
      P.Caixa(x, y, x + c.j.controles.tagP, y + altura, c.j.controles.corFundoPaineis, true);
    P.DefinePontoAtual(x, y);
    if (zero) {
      P.DefineCorCaneta(c.zqBlack());
      P.Imprime(" 0,0 %");
    } else {
      P.DefineCorCaneta(texto[0] == '-' ? 0x0000FF : 0x00C000);
      P.Imprime(texto);
    }
    // Measured while the large bold font is still set; after the reset below the width would come
    // out too small for the next erase.
    c.j.controles.tagP = P.LarguraTexto(zero ? " 0,0 %" : texto);
  }
  P.DefineCorCaneta(c.zqBlack());
  P.DefineTamanhoFonte(8.25);
  P.DefineNegrito(false);
}

void NiveisLineares(ContextoPintura& c) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  // Level 0 is left out, as y 10 is the bottom of the price area. With 8 levels the step is 12.5:
  // level 1 lies at 22.5 and level 8 at 110.
  for (int i = 1; i <= c.Nvalues; ++i) {
    Protegido([&] {
      const double y = 10 + (i * 100.0) / c.Nvalues;
      P.DefineEstiloTraco(EstiloLinha::Solido);
      P.Linha(99.9, y, 100.1, y, c.zqBlack());
      P.DefineEstiloTraco(EstiloLinha::Pontilhado);
      P.Linha(0, y, 100, y, CorGrade(c));
      P.DefineEstiloTraco(EstiloLinha::Solido);
      P.DefineCorCaneta(c.zqBlack());
      // Only the label is rounded to the tick; the line keeps its exact fraction of the range.
      // From 100 to 180, level 2 of 8 gives 100 + 80 * 2 / 8 = 120.
      const double preco =
          ArredondaTick(v.Minimo + (v.Maximo - v.Minimo) * i / c.Nvalues, c.j.grafico.tagTicker);
      const std::string texto = FormataNumero(preco, 2, true);
      if (texto.empty()) return;
      P.DefineNegrito(false);
      ImprimeCentradoY(P, 100.3, y, texto, texto);
    });
  }
}

void NiveisLog(ContextoPintura& c) {
  struct Nivel {
    int i;
    bool tracoPonto;  // dash-dot line and bold label; dotted and normal otherwise
  };
  // Positions are counted in parts of Nvalues, which DisplayGrap sets to 128 for a log scale:
  // entry 72 lies at 10 + 72 * 100 / 128 = 66.25.
  static constexpr std::array<Nivel, 8> kNiveis{{{8, true}, {29, false}, {51, false}, {72, true},
                                                 {88, false}, {104, true}, {120, true}, {128, true}}};
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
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
      // The label is interpolated between the logarithms of the scale ends and then turned back
      // into a price. With ends of 1 and 3, level 72 of 128 gives 1 + 2 * 72 / 128 = 2.125.
      std::optional<double> posicao;
      if (v.Minimo != 0) {
        const auto lMin = LogComFator(v.Minimo, c.chkLogTag);
        if (lMax && lMin) posicao = *lMin + (*lMax - *lMin) * nivel.i / c.Nvalues;
      } else if (lMax) {
        // A minimum of zero has no logarithm, so the interpolation starts from 0 instead.
        posicao = *lMax * nivel.i / c.Nvalues;
      }
      if (posicao) {
        if (const auto preco = ExpComFator(*posicao, c.chkLogTag)) {
          const std::string texto =
              FormataNumero(ArredondaTick(*preco, c.j.grafico.tagTicker), 2, true);
          ImprimeCentradoY(P, 100.3, y, texto, texto);
        }
      }
      // Reached even when no label was printed, so a bold level does not pass its weight on to
      // later text.
      P.DefineNegrito(false);
    });
  }
}

struct RotuloVolume {
  const char* nome;
  Cor cor;
};

// The default case here, in ValorVolume and in the projection text stands for the money series; a
// new series needs its own case in all three, or its label and figures will disagree.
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

// Marks the volume area, whose top at y 10 carries the series name and whose middle at y 5 carries
// half of MaxVol: a maximum of 3000 is labelled 1500.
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
  const std::string metade = FormataNumero(c.visao.MaxVol / 2, 0, true);
  if (!metade.empty()) ImprimeCentradoY(P, 100.2, 5, metade, metade);

  // Projected volume: daily charts only.
  if (c.j.grafico.valores.periodo != Periodo::Diario) return;
  const int n = c.n();
  if (n < 1) return;
  const bool bmf = c.j.grafico.valores.titulo.find("(BMF)") != std::string::npos;
  // The projection uses the newest bar of the series, not the last one in view, so scrolling back
  // does not change it.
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

void GradeVertical(ContextoPintura& c) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  // Also keeps the division by Dias below from meeting zero.
  if (v.Dias < 1) return;
  const double b = BaseAreas(c);
  for (const int s : SlotsMarcados(v.Dias)) {
    Protegido([&] {
      // Centre of the slot: with 50 slots, slot 1 lies at x 1 and slot 50 at x 99.
      const double x = (s - 0.5) * 100 / v.Dias;
      P.DefineEstiloTraco(EstiloLinha::Solido);
      P.Linha(x, b, x, b - 1, c.zqBlack());
      P.DefineEstiloTraco(EstiloLinha::Pontilhado);
      P.Linha(x, b, x, 110, CorGrade(c));
      P.DefineCorCaneta(c.zqBlack());
      P.DefineEstiloTraco(EstiloLinha::Solido);
      // Co is the bar just before the first one in view: with Co at 200, slot 1 shows bar 201.
      // With ZZ set the slot number is the bar number itself.
      const int barra = v.ZZ ? s : v.Co + s;
      // A slot past the newest bar gets its line but no label.
      if (barra < 1 || barra > c.n()) return;
      const std::string data = c.serie.Data(barra).substr(0, 14);
      if (Intraday(c) && data.find(':') != std::string::npos) {
        const size_t branco = data.find(' ');
        // A text shaped dd/mm/yy hh:mm prints hh:mm with dd/mm as a second row; both rows share
        // the left edge computed from the width of the hour.
        const std::string hora = branco == std::string::npos ? std::string() : data.substr(branco + 1);
        const double x0 = x - P.LarguraTexto(hora) / 2;
        P.DefinePontoAtual(x0, b - 1);
        P.Imprime(hora);
        P.DefinePontoAtual(x0, b - 1 + P.AlturaTexto(hora));
        P.Imprime(data.substr(0, 5));
      } else {
        P.DefinePontoAtual(x - P.LarguraTexto(data) / 2, b - 1);
        P.Imprime(data);
      }
    });
  }
}

}  // namespace

// Draws all that surrounds the bars. The order matters: the range is settled first, then the user
// scale that every later coordinate and text measure relies on, then the theme colours, and only
// then the drawing.
void Display_Grid(ContextoPintura& c) {
  Canvas& P = c.P;
  VisaoGrafico& v = c.visao;
  Protegido([&] {
    // Widens the range in place, so the levels and labels drawn later follow it: 100 to 200
    // becomes 99 to 202.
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
    // Top is 111 and the bottom is the lower value, so y grows upwards. Without volume the bottom
    // rises by 10 units and the price area fills the freed height.
    P.DefineEscalaCantos(-1, 111, 100 + c.j.xMax, ComVolume(c) ? -c.j.yMax : 10 - c.j.yMax);
  });
  Protegido([&] { AplicaTema(c); });

  // Header line (left alone while a live session shows the newest bar) and
  // the variation text.
  Protegido([&] {
    if (c.sessao.ModoTeste == "Teste" || v.Cf < c.n()) {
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

// The early exits come before Limpa, so they leave the canvas untouched, and pintou is set only
// once the bars are drawn.
ResultadoPintura DisplayGrap(JanelaPintura& janela, Canvas& P, bool enviaAcoes) {
  ResultadoPintura resultado;
  const VisaoGrafico& v = janela.grafico.visao;
  // With a strategy applied the paint runs even on a 0-0 scale.
  if (v.Maximo == 0 && v.Minimo == 0 && !janela.Strat && !janela.estrategia.Strat) return resultado;
  if (!janela.GraficoPronto) return resultado;
  if (v.Co == 0) return resultado;

  ContextoPintura c(janela, P);
  c.enviaAcoes = enviaAcoes;
  c.escalaLog = janela.controles.chkLog2;
  c.chkLogTag = janela.grafico.valores.chkLogTag;
  Protegido([&] { P.Limpa(); });
  // Must be set before Display_Grid, whose level steps divide by it.
  c.Nvalues = c.escalaLog ? 128 : 8;
  Display_Grid(c);
  const SerieBarras& s = janela.grafico.serie;
  // Copies of the four price series, filled before Display_Bars runs; changing them leaves the
  // window's own series as it was.
  c.xAb.assign(s.Aberts().begin(), s.Aberts().end());
  c.xFe.assign(s.Fechs().begin(), s.Fechs().end());
  c.xMa.assign(s.Maximos().begin(), s.Maximos().end());
  c.xMI.assign(s.Minimos().begin(), s.Minimos().end());
  Display_Bars(c);
  resultado.pintou = true;
  resultado.atualizaDepois = c.atualizaDepois;
  // The flag stays set while the hook runs, so a repaint of the same window started from inside it
  // does not call the hook again. The result reports atualizaDepois whether or not the hook was
  // called.
  if (c.atualizaDepois && enviaAcoes && janela.ganchos.AtualizaCotacao && !janela.atualizacaoEmCurso) {
    janela.atualizacaoEmCurso = true;
    Protegido([&] { janela.ganchos.AtualizaCotacao(); });
    janela.atualizacaoEmCurso = false;
  }
  return resultado;
}

// Runs the whole paint on a null canvas, so what a paint stores in the window, such as margins,
// theme colours and header text, is still updated. With enviaAcoes set the quote hook can run here
// too.
ResultadoPintura PinturaSemTela(JanelaPintura& janela, int larguraPixels, int alturaPixels, bool enviaAcoes) {
  CanvasNulo nulo(larguraPixels, alturaPixels);
  return DisplayGrap(janela, nulo, enviaAcoes);
}

}  // namespace qv
