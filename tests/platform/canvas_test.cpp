#include "support/caminhos_teste.h"
#include <QImage>
#include <QPixmap>
#include <random>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

#include "platform/caixa_desenho.h"
#include "platform/canvas_gravador.h"
#include "platform/canvas_nulo.h"
#include "platform/canvas_qt.h"
#include "platform/fontes.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

constexpr Cor kPreto = 0x000000, kBranco = 0xFFFFFF, kVermelho = 0x0000FF, kVerde = 0x00C000,
              kAzul = 0xFF0000, kAmarelo = 0x00FFFF, kCiano = 0xFFFF00, kCinza = 0x808080;

// Every primitive, line style and fill style, on a 400 x 300 surface.
void DesenhaCena(Canvas& c) {
  c.DefineCorFundo(kBranco);
  c.Limpa();
  // Chart-like scale: 2 pixels per unit, y grows upwards from -50 (bottom) to
  // 100 (top).
  c.DefineEscala(0, 100, 200, -150);
  c.DefineCorCaneta(kPreto);

  // Line styles at width 1, one per row from the top.
  const EstiloLinha estilos[] = {EstiloLinha::Solido,          EstiloLinha::Tracejado,
                                 EstiloLinha::Pontilhado,      EstiloLinha::TracoPonto,
                                 EstiloLinha::TracoPontoPonto, EstiloLinha::Invisivel,
                                 EstiloLinha::InternoSolido};
  double y = 96;
  for (EstiloLinha e : estilos) {
    c.DefineEstiloTraco(e);
    c.Linha(5, y, 95, y);
    y -= 3;
  }
  // A dashed style at width 3 draws solid; then a plain coloured line.
  c.DefineEstiloTraco(EstiloLinha::Tracejado);
  c.DefineLarguraTraco(3);
  c.Linha(5, y, 95, y, kAzul);
  c.DefineLarguraTraco(1);
  c.DefineEstiloTraco(EstiloLinha::Solido);
  c.Linha(5, 72, 95, 74, kVermelho);

  // Boxes: outline, filled (BF) by size, outline filled by the fill style,
  // degenerate (a line and a point), wide and inside-solid outlines.
  c.DefineEstiloPreench(EstiloPreenchimento::Transparente);
  c.Caixa(5, 68, 20, 55, kAzul, false);
  c.CaixaTamanho(23, 68, 15, -13, kVermelho, true);
  c.DefineEstiloPreench(EstiloPreenchimento::Solido);
  c.DefineCorPreenchimento(kAmarelo);
  c.Caixa(41, 68, 56, 55, kPreto, false);
  c.Caixa(59, 68, 59, 55, kPreto, false);
  c.Caixa(62, 60, 62, 60, kPreto, false);
  c.DefineEstiloPreench(EstiloPreenchimento::Transparente);
  c.DefineLarguraTraco(3);
  c.Caixa(66, 68, 78, 55, kVerde, false);
  c.DefineEstiloTraco(EstiloLinha::InternoSolido);
  c.Caixa(82, 68, 94, 55, kVerde, false);
  c.DefineEstiloTraco(EstiloLinha::Solido);
  c.DefineLarguraTraco(1);

  // Fill styles, one box each, green on white with a black outline.
  c.DefineCorPreenchimento(kVerde);
  for (int i = 0; i < 8; ++i) {
    c.DefineEstiloPreench(static_cast<EstiloPreenchimento>(i));
    const double x = 100 + i * 12;
    c.Caixa(x, 96, x + 10, 80, kPreto, false);
  }

  // Circles: plain, flat (aspect < 1), tall (aspect > 1), filled and wide.
  c.DefineEstiloPreench(EstiloPreenchimento::Transparente);
  c.Circulo(110, 62, 8, kPreto);
  c.Circulo(135, 62, 10, kAzul, 0.5);
  c.Circulo(160, 62, 8, kVermelho, 2.0);
  c.DefineEstiloPreench(EstiloPreenchimento::Solido);
  c.DefineCorPreenchimento(kCiano);
  c.DefineLarguraTraco(2);
  c.Circulo(185, 62, 7, kAzul);
  c.DefineLarguraTraco(1);
  c.DefineEstiloPreench(EstiloPreenchimento::CruzDiagonal);
  c.DefineCorPreenchimento(kCinza);
  c.Circulo(185, 35, 9, kPreto, 0.6);
  c.DefineEstiloPreench(EstiloPreenchimento::Solido);

  // Points: width 1 and width 4.
  for (int i = 0; i < 5; ++i) c.Ponto(100 + i * 2, 45, kPreto);
  c.DefineLarguraTraco(4);
  c.Ponto(115, 45, kVermelho);
  c.DefineLarguraTraco(1);

  // Upward arrow: in this scale it must point to the top of the picture.
  c.Linha(160, 0, 160, 40, kVermelho);
  c.Linha(160, 40, 155, 33, kVermelho);
  c.Linha(160, 40, 165, 33, kVermelho);

  // Text: top-left at the current point; Print continues on the same line.
  c.DefinePontoAtual(5, 48);
  c.Imprime("Preço 12,50 ");
  c.DefineNegrito(true);
  c.DefineCorCaneta(kAzul);
  c.Imprime("Alta");
  c.DefineNegrito(false);
  c.DefineCorCaneta(kPreto);
  Fonte mono;
  mono.nome = "Courier New";
  mono.tamanho = 9.75;
  c.DefineFonte(mono);
  c.DefinePontoAtual(5, 40);
  c.Imprime("Mono 0123\nsegunda");
  Fonte serifa;
  serifa.nome = "Times New Roman";
  serifa.tamanho = 12;
  serifa.italico = true;
  serifa.sublinhado = true;
  c.DefineFonte(serifa);
  c.DefinePontoAtual(5, 19);
  c.Imprime("Itálico");
  // Centred label: half a text height above y, as the chart labels do.
  c.DefineFonte(Fonte{});
  c.Linha(99.9, 20, 100.1, 20);
  c.DefinePontoAtual(100.3, 20 - c.AlturaTexto("M") / 2);
  c.Imprime("20,00");

  // A y-down pixel scale for the bottom strip.
  c.DefineEscala(0, 0, 400, 300);
  c.DefineEstiloPreench(EstiloPreenchimento::Transparente);
  c.Caixa(0, 0, 399, 299, kCinza, false);
  c.Linha(10, 260, 390, 260, kPreto);
  c.DefinePontoAtual(10, 265);
  c.Imprime("Escala em pixels, y para baixo");
}

std::string CaminhoDados(const std::string& nome) { return std::string(QUORVEX_TEST_DATA) + "/" + nome; }

// Where a missing golden file is written so it can be reviewed and copied in.
std::string CaminhoNovo(const std::string& nome) {
  return std::string(QUORVEX_BINARY_DIR) + "/tests/platform/novo_" + nome;
}

// The picture written straight into an image must be the one QPainter drew
// on the pixmap; the first few pixels that differ are named.
void EsperaMesmosPixels(const QImage& imagem, const QPixmap& pixmap) {
  const QImage esperada = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  int diferentes = 0;
  for (int py = 0; py < imagem.height(); ++py)
    for (int px = 0; px < imagem.width(); ++px)
      if (imagem.pixel(px, py) != esperada.pixel(px, py) && diferentes++ < 5)
        ADD_FAILURE() << "pixel (" << px << ", " << py << ")";
  EXPECT_EQ(diferentes, 0);
}

QImage RenderizaCena() {
  QImage img(400, 300, QImage::Format_RGB32);
  img.fill(Qt::magenta);
  CanvasQt c(&img);
  DesenhaCena(c);
  c.Conclui();
  return img;
}

TEST(CanvasQt, CenaIgualAImagemGuardada) {
  const QImage img = RenderizaCena();
  const QImage guardada(QString::fromStdString(CaminhoDados("canvas_cena.png")));
  if (guardada.isNull()) {
    const std::string novo = CaminhoNovo("canvas_cena.png");
    std::filesystem::create_directories(std::filesystem::path(novo).parent_path());
    img.save(QString::fromStdString(novo), "PNG");
    FAIL() << "tests/platform/data/canvas_cena.png is missing; the scene was written to " << novo
           << ": check it and copy it there";
  }
  const QImage esperada = guardada.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(esperada.size(), img.size());
  int diferentes = 0;
  QPoint primeiro;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y) != esperada.pixel(x, y)) {
        if (diferentes++ == 0) primeiro = QPoint(x, y);
      }
    }
  }
  if (diferentes > 0) {
    const std::string novo = CaminhoNovo("canvas_cena.png");
    std::filesystem::create_directories(std::filesystem::path(novo).parent_path());
    img.save(QString::fromStdString(novo), "PNG");
    FAIL() << diferentes << " pixels differ, the first at (" << primeiro.x() << ", " << primeiro.y()
           << "); this run's picture is " << novo;
  }
}

TEST(CanvasGravador, CenaDaAListaDeChamadasGuardada) {
  CanvasGravador c(400, 300);
  DesenhaCena(c);
  const std::string esperado = teste::LeArquivo(CaminhoDados("canvas_cena.txt"));
  if (esperado.empty()) {
    const std::string novo = CaminhoNovo("canvas_cena.txt");
    teste::GravaArquivo(novo, c.Texto());
    FAIL() << "tests/platform/data/canvas_cena.txt is missing; the calls were written to " << novo;
  }
  EXPECT_EQ(c.Texto(), esperado);
}

// Pixel values of the scene at spots whose meaning is known, so a golden
// picture regenerated by mistake from broken code is caught too.
TEST(CanvasQt, CenaPixelsConhecidos) {
  const QImage img = RenderizaCena();
  auto rgb = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; };
  // Solid top line: y = 96 -> row 8, x 5..95 -> columns 10..190, both ends.
  EXPECT_EQ(rgb(10, 8), 0x000000u);
  EXPECT_EQ(rgb(190, 8), 0x000000u);
  EXPECT_EQ(rgb(9, 8), 0xFFFFFFu);
  EXPECT_EQ(rgb(191, 8), 0xFFFFFFu);
  // Invisible style (6th row, y = 81 -> row 38) draws nothing.
  for (int x = 10; x <= 190; ++x) ASSERT_EQ(rgb(x, 38), 0xFFFFFFu) << x;
  // Dotted row (y = 90 -> row 20): 3 on, 3 off.
  EXPECT_EQ(rgb(10, 20), 0u);
  EXPECT_EQ(rgb(12, 20), 0u);
  EXPECT_EQ(rgb(13, 20), 0xFFFFFFu);
  // BF box by size: x 23..38 -> 46..76, y 68..55 -> rows 64..90, red inside.
  EXPECT_EQ(rgb(60, 80), 0xFF0000u);
  EXPECT_EQ(rgb(46, 64), 0xFF0000u);
  EXPECT_EQ(rgb(76, 90), 0xFF0000u);
  // Outline box with solid fill style: yellow fill, black outline.
  EXPECT_EQ(rgb(97, 77), 0xFFFF00u);
  EXPECT_EQ(rgb(82, 77), 0x000000u);
  // Degenerate boxes: the vertical line at x = 59 and the single point.
  EXPECT_EQ(rgb(118, 70), 0x000000u);
  EXPECT_EQ(rgb(124, 80), 0x000000u);
  EXPECT_EQ(rgb(125, 80), 0xFFFFFFu);
  // Upward arrow: the head (y = 40 -> row 120) is above the tail (y = 0 ->
  // row 200), and the head's sides spread downwards.
  EXPECT_EQ(rgb(320, 120), 0xFF0000u);
  EXPECT_EQ(rgb(320, 200), 0xFF0000u);
  EXPECT_EQ(rgb(310, 134), 0xFF0000u);
  EXPECT_EQ(rgb(330, 134), 0xFF0000u);
  // Tall ellipse (aspect 2, radius 8 -> 16 px vertical, 8 px horizontal)
  // at (160, 62) -> (320, 76).
  EXPECT_EQ(rgb(320, 60), 0xFF0000u);
  EXPECT_EQ(rgb(320, 92), 0xFF0000u);
  EXPECT_EQ(rgb(312, 76), 0xFF0000u);
  EXPECT_EQ(rgb(328, 76), 0xFF0000u);
  // Flat ellipse (aspect 0.5, radius 10 -> 20 px horizontal, 10 vertical).
  EXPECT_EQ(rgb(250, 76), 0x0000FFu);
  EXPECT_EQ(rgb(290, 76), 0x0000FFu);
  EXPECT_EQ(rgb(270, 66), 0x0000FFu);
  EXPECT_EQ(rgb(270, 86), 0x0000FFu);
  // Filled circle: cyan inside.
  EXPECT_EQ(rgb(370, 76), 0x00FFFFu);
}

// On a plain picture the canvas writes boxes, straight and short slanted
// lines, points and texts into the pixels itself; on any other device every
// call goes to QPainter. Both must lay down the same pixels, lines cut by the
// edges and lines of every slope included.
TEST(CanvasQt, PixelsEscritosDiretoIguaisAosDoQPainter) {
  const auto desenha = [](Canvas& c) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> x(-20, 340), y(-20, 260), curto(-30, 30), longo(-200, 200);
    const Cor cores[] = {kPreto, kVermelho, kVerde, kAzul, kCinza};
    c.DefineCorFundo(kBranco);
    c.Limpa();
    c.DefineEscala(0, 0, 320, 240);
    c.DefineEstiloPreench(EstiloPreenchimento::Solido);
    for (int k = 0; k < 6000; ++k) {
      const Cor cor = cores[k % 5];
      const double x0 = x(rng), y0 = y(rng);
      switch (k % 7) {
        case 0: case 1: case 2: c.Linha(x0, y0, x0 + curto(rng), y0 + curto(rng), cor); break;
        case 3: c.Linha(x0, y0, x0 + longo(rng), y0 + longo(rng), cor); break;
        case 4: c.Linha(x0, y0, x0, y0 + curto(rng), cor); break;
        case 5:
          c.DefineCorPreenchimento(cores[(k + 2) % 5]);
          c.Caixa(x0, y0, x0 + curto(rng), y0 + curto(rng), cor, k % 2 == 0);
          break;
        default:
          c.Ponto(x0, y0, cor);
          c.DefineCorCaneta(cor);
          c.DefinePontoAtual(x0, y0);
          c.Imprime(std::to_string(k % 23));
      }
    }
  };
  QImage imagem(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  {
    CanvasQt direto(&imagem), pintor(&pixmap);
    desenha(direto);
    desenha(pintor);
  }
  EsperaMesmosPixels(imagem, pixmap);
}

// Outlined boxes that the right or the bottom edge cuts (a row framed to
// the panel's edge) are written directly, as the painter draws them.
TEST(CanvasQt, CaixasCortadasADireitaEEmbaixoIguaisAsDoQPainter) {
  const auto desenha = [](Canvas& c) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> perto(-40, 40), lado(1, 60);
    c.DefineCorFundo(kBranco);
    c.Limpa();
    c.DefineEscala(0, 0, 320, 240);
    for (int k = 0; k < 2000; ++k) {
      c.DefineEstiloPreench(k % 3 == 0 ? EstiloPreenchimento::Transparente : EstiloPreenchimento::Solido);
      c.DefineCorPreenchimento(k % 2 ? kCinza : kVerde);
      const bool direita = k % 2 == 0;
      const double x = direita ? 320 + perto(rng) : lado(rng) * 4, y = direita ? lado(rng) * 3 : 240 + perto(rng);
      c.Caixa(x - lado(rng), y - lado(rng), x + (k % 5 == 0 ? 0.0 : lado(rng)), y + lado(rng),
              k % 4 ? kVermelho : kAzul, false);
    }
  };
  QImage imagem(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  {
    CanvasQt direto(&imagem), pintor(&pixmap);
    desenha(direto);
    desenha(pintor);
  }
  EsperaMesmosPixels(imagem, pixmap);
}

// Short lines of a wide pen drawn again are laid down from the pixels kept
// the first time: the same pixels as the painter's own wide line, at every
// slope, cut by the edges too, among other drawings.
TEST(CanvasQt, LinhasLargasDiretasIguaisAsDoQPainter) {
  const auto desenha = [](Canvas& c) {
    const Cor cores[] = {kPreto, kVermelho, kVerde, kAzul};
    c.DefineCorFundo(kBranco);
    c.Limpa();
    c.DefineEscala(0, 0, 320, 240);
    for (int vez = 0; vez < 3; ++vez) {
      std::mt19937 rng(11);
      std::uniform_real_distribution<double> x(-20, 340), y(-20, 260), curto(-50, 50);
      for (int k = 0; k < 1500; ++k) {
        c.DefineLarguraTraco(2 + k % 4);
        const double x0 = x(rng), y0 = y(rng);
        c.Linha(x0, y0, x0 + curto(rng), y0 + curto(rng), cores[(k + vez) % 4]);
        c.DefineLarguraTraco(1);
        if (k % 5 == 0) c.Linha(x0, y0, x0 + 7, y0 + 3, cores[(k + 1) % 4]);
      }
    }
  };
  QImage imagem(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  {
    CanvasQt direto(&imagem), pintor(&pixmap);
    desenha(direto);
    desenha(pintor);
  }
  EsperaMesmosPixels(imagem, pixmap);
}

// A chart zoomed out puts many bars in a pixel column: polylines of
// thousands of short segments and boxes one pixel wide, in alternating
// colours and over one another. The direct writes gather a column's pixels
// before writing them; the picture must still be QPainter's.
TEST(CanvasQt, MuitasBarrasPorColunaIguaisAoQPainter) {
  const auto desenha = [](Canvas& c) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> passo(-3, 3);
    const Cor cores[] = {kPreto, kVermelho, kVerde, kAzul};
    c.DefineCorFundo(kBranco);
    c.Limpa();
    constexpr int kBarras = 3000;
    c.DefineEscala(-1, 250, kBarras + 20, -260);
    c.DefineEstiloPreench(EstiloPreenchimento::Solido);
    for (int k = 0; k < kBarras; ++k) {  // candles: body and wicks
      const double y = 120 + 60 * std::sin(k * 0.01) + passo(rng) * 5;
      c.DefineCorPreenchimento(cores[k % 3 + 1]);
      c.Caixa(k + 0.3, y - 8, k + 0.301, y + 8, kPreto, false);
      c.Caixa(k + 0.2, y - 3, k + 0.8, y + 3, k % 2 ? kPreto : kVerde, k % 5 == 0);
    }
    for (int linha = 0; linha < 6; ++linha) {
      double y = 40 + linha * 30;
      for (int k = 1; k < kBarras; ++k) {
        const double proximo = y + passo(rng) * (linha + 1);
        c.Linha(k - 1, y, k, proximo, cores[linha % 4]);
        y = proximo;
      }
    }
    c.DefineCorCaneta(kVermelho);
    for (int k = 0; k < kBarras; k += 3) {  // marks between the lines
      c.DefinePontoAtual(k, 200 + passo(rng));
      c.Imprime("*");
    }
  };
  QImage imagem(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  {
    CanvasQt direto(&imagem), pintor(&pixmap);
    desenha(direto);
    desenha(pintor);
  }
  EsperaMesmosPixels(imagem, pixmap);
}

// Oscillator panes draw their lines bar by bar in turn, the lines crossing
// and touching in many columns, one of them dotted, with points and labels
// between; a dashed pattern starts again at every line. The columns the
// canvas keeps pending per colour must still end as QPainter leaves them.
TEST(CanvasQt, LinhasIntercaladasETracejadasIguaisAoQPainter) {
  const auto desenha = [](Canvas& c) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> passo(-2, 2);
    const Cor cores[] = {kVermelho, kAzul, kVerde};
    const EstiloLinha estilos[] = {EstiloLinha::Pontilhado, EstiloLinha::Solido, EstiloLinha::Solido};
    c.DefineCorFundo(kBranco);
    c.Limpa();
    constexpr int kBarras = 2500;
    c.DefineEscala(-1, 110, kBarras + 2, -120);
    std::array<double, 3> y{48, 50, 52};
    for (int k = 1; k < kBarras; ++k) {
      for (size_t l = 0; l < y.size(); ++l) {
        // The lines pull towards each other, so they meet and cross.
        const double proximo = y[l] + passo(rng) * (l + 1) + (50 - y[l]) * 0.05;
        c.DefineEstiloTraco(estilos[l]);
        c.Linha(k - 1, y[l], k, proximo, cores[l]);
        y[l] = proximo;
      }
      c.DefineEstiloTraco(EstiloLinha::Solido);
      if (k % 97 == 0) c.Ponto(k, y[0], kPreto);
      if (k % 311 == 0) {
        c.DefineCorCaneta(kPreto);
        c.DefinePontoAtual(k, y[1]);
        c.Imprime("x");
        c.Caixa(k, y[2] - 3, k + 40, y[2] + 3, kCinza, true);
      }
    }
    // Short dashed lines of every slope and pattern, and some cut by the edges.
    std::uniform_real_distribution<double> x(-30, kBarras + 30), yy(-10, 120), curto(-60, 60), baixo(-12, 12);
    for (int k = 0; k < 3000; ++k) {
      c.DefineEstiloTraco(static_cast<EstiloLinha>(1 + k % 4));
      const double x0 = x(rng), y0 = yy(rng);
      c.Linha(x0, y0, x0 + curto(rng) * 8, y0 + baixo(rng), cores[k % 3]);
    }
  };
  QImage imagem(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  {
    CanvasQt direto(&imagem), pintor(&pixmap);
    desenha(direto);
    desenha(pintor);
  }
  EsperaMesmosPixels(imagem, pixmap);
}

// A study's line drawn as one polyline must set the pixels of its lines
// drawn one call each, and leave the current point where they do: points
// off the picture, far away and not finite, long and flat lines, thousands
// of short ones per pixel column, and pens the picture cannot take directly.
TEST(CanvasQt, PolilinhaIgualALinhaPorLinha) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> passo(-4, 4);
  std::vector<double> x, y;
  for (int k = 0; k < 4000; ++k) {
    x.push_back(k * 0.08);
    y.push_back(k == 0 ? 100 : y.back() + passo(rng));
  }
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<std::pair<double, double>> especiais = {
      {nan, 50}, {60, inf}, {1e12, 1e12}, {-30, 400}, {330, -20}, {200, 120}, {5, 120}, {5, 10}, {300, 230}};
  for (size_t k = 0; k < especiais.size(); ++k) {
    x[200 + k * 37] = especiais[k].first;
    y[200 + k * 37] = especiais[k].second;
  }
  x.insert(x.end(), {100, 100, 310, 310, 20});  // long and flat lines at the end
  y.insert(y.end(), {5, 235, 235, 5, 200});
  struct Caneta {
    Cor cor;
    int largura;
    EstiloLinha estilo;
  };
  const Caneta canetas[] = {{kAzul, 1, EstiloLinha::Solido},
                            {kVermelho, 1, EstiloLinha::Pontilhado},
                            {kVerde, 3, EstiloLinha::Solido}};
  const auto desenha = [&](Canvas& c, bool polilinha) {
    std::vector<std::pair<double, double>> pontosAtuais;
    c.DefineCorFundo(kBranco);
    c.Limpa();
    c.DefineEscala(0, 0, 320, 240);
    for (size_t p = 0; p < std::size(canetas); ++p) {
      c.DefineCorCaneta(canetas[p].cor);
      c.DefineLarguraTraco(canetas[p].largura);
      c.DefineEstiloTraco(canetas[p].estilo);
      const std::span<const double> px(x.data() + p * 50, x.size() - p * 50), py(y.data() + p * 50, y.size() - p * 50);
      if (polilinha) {
        c.Polilinha(px, py);
      } else {
        for (size_t k = 1; k < px.size(); ++k) c.Linha(px[k - 1], py[k - 1], px[k], py[k]);
      }
      pontosAtuais.emplace_back(c.PontoAtualX(), c.PontoAtualY());
      c.Caixa(10, 10, 12, 12, kPreto, true);  // another call between the lines keeps its place
    }
    return pontosAtuais;
  };
  QImage imagem(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  CanvasQt direto(&imagem), pintor(&pixmap);
  EXPECT_EQ(desenha(direto, true), desenha(pintor, false));
  direto.Conclui();
  pintor.Conclui();
  EsperaMesmosPixels(imagem, pixmap);

  // The canvas that records calls records the lines one by one; a polyline
  // ending on a point that is not finite leaves the point after the last line.
  CanvasGravador gravador;
  gravador.Polilinha(std::vector<double>{1, 2, 3, nan}, std::vector<double>{4, 5, 6, 7});
  EXPECT_EQ(gravador.PontoAtualX(), 3);
  EXPECT_EQ(gravador.PontoAtualY(), 6);
}

// Lines of three colours gathered bar by bar in turn (a study's bands) and
// drawn as one batch must set the pixels of the same lines drawn one call
// each, and leave the current point where they do: lines that meet and
// cross in one pixel column, ends off the picture, far away, not finite,
// long and flat, and pens the batch cannot take directly.
// A mark printed at every bar in one call must set the pixels and leave the
// current point of the marks printed one by one: many to a pixel, cut by the
// edges, far off, not finite (the point before stays), several lines, and on
// a surface only the painter reaches.
TEST(CanvasQt, TextoEmPontosIgualAUmPorUm) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> passo(-2, 2);
  std::vector<double> x, y;
  for (int k = 0; k < 3000; ++k) {
    x.push_back(-8 + k * 0.11);
    y.push_back(k == 0 ? 120 : std::clamp(y.back() + passo(rng), -15.0, 255.0));
  }
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<std::pair<double, double>> especiais = {{nan, 50}, {60, inf}, {1e12, 1e12}, {-30, 400},
                                                            {330, -20}, {318, 236}, {-3, -4}, {nan, nan}};
  for (size_t k = 0; k < especiais.size(); ++k) {
    x[100 + k * 41] = especiais[k].first;
    y[100 + k * 41] = especiais[k].second;
  }
  struct Marca {
    const char* texto;
    Cor cor;
    bool negrito;
  };
  const Marca marcas[] = {{"*", kAzul, true}, {"ab", kVermelho, false}, {"a\nb", kVerde, false}};
  const auto desenha = [&](Canvas& c, bool juntos) {
    std::vector<std::pair<double, double>> pontosAtuais;
    c.DefineCorFundo(kBranco);
    c.Limpa();
    c.DefineEscala(0, 0, 320, 240);
    c.DefinePontoAtual(7, 9);
    for (size_t m = 0; m < std::size(marcas); ++m) {
      c.DefineCorCaneta(marcas[m].cor);
      c.DefineNegrito(marcas[m].negrito);
      const std::span<const double> px(x.data() + m * 30, x.size() - m * 30), py(y.data() + m * 30, y.size() - m * 30);
      if (juntos) {
        c.ImprimeEmPontos(px, py, marcas[m].texto);
      } else {
        for (size_t k = 0; k < px.size(); ++k) {
          c.DefinePontoAtual(px[k], py[k]);
          c.Imprime(marcas[m].texto);
        }
      }
      pontosAtuais.emplace_back(c.PontoAtualX(), c.PontoAtualY());
      c.Linha(0, 100, 320, 110, kPreto);  // another call between the marks keeps its place
    }
    return pontosAtuais;
  };
  QImage juntos(320, 240, QImage::Format_RGB32), umPorUm(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  CanvasQt a(&juntos), b(&umPorUm), c(&pixmap);
  const auto pontos = desenha(b, false);
  EXPECT_EQ(desenha(a, true), pontos);
  EXPECT_EQ(desenha(c, true), pontos);
  a.Conclui();
  b.Conclui();
  c.Conclui();
  EsperaMesmosPixels(juntos, QPixmap::fromImage(umPorUm));
  EsperaMesmosPixels(umPorUm, pixmap);
}

// A chart's bar boxes drawn as one batch must set the pixels, the current
// point and the fill colour of the boxes drawn one call each: many to a
// pixel column in two colours, wider ones, filled ones, corners off the
// picture, far off and not finite, under each fill style and pen.
TEST(CanvasQt, LoteDeCaixasIgualACaixaPorCaixa) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> passo(-3, 3), altura(0, 9);
  LoteCaixas lote;
  double y = 120;
  for (int k = 0; k < 2500; ++k) {
    y = std::clamp(y + passo(rng), -20.0, 260.0);
    const double x = k * 0.13, h = altura(rng);
    const bool sobe = k % 3 != 0;
    lote.Acrescenta(x, y - h, x + 0.001, y + h, sobe ? kAzul : kVermelho, sobe ? kVerde : kCinza, k % 17 == 0);
    if (k % 5 == 0) lote.Acrescenta(x - 2, y - 1, x + 3, y + 2, kPreto, kVerde, k % 10 == 0);
  }
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<std::array<double, 4>> especiais = {{nan, 50, 60, 50}, {60, inf, 60, 80}, {1e12, 1e12, 1e12, 10},
                                                        {5, -30, 5, 400},  {319, 10, 319, 300}, {-4, 5, -4, 9},
                                                        {100, 100, 100, 100}};
  for (size_t k = 0; k < especiais.size(); ++k) {
    const auto& e = especiais[k];
    lote.Acrescenta(e[0], e[1], e[2], e[3], kAzul, kVerde, k % 2 == 0);
  }
  struct Estado {
    EstiloPreenchimento fundo;
    EstiloLinha estilo;
    int largura;
  };
  const Estado estados[] = {{EstiloPreenchimento::Solido, EstiloLinha::Solido, 1},
                            {EstiloPreenchimento::Transparente, EstiloLinha::Solido, 1},
                            {EstiloPreenchimento::Cruz, EstiloLinha::Solido, 1},
                            {EstiloPreenchimento::Solido, EstiloLinha::Pontilhado, 1},
                            {EstiloPreenchimento::Solido, EstiloLinha::Solido, 2}};
  const auto desenha = [&](Canvas& c, const Estado& e, bool emLote) {
    c.DefineCorFundo(kBranco);
    c.Limpa();
    c.DefineEscala(0, 0, 320, 240);
    c.DefineEstiloPreench(e.fundo);
    c.DefineEstiloTraco(e.estilo);
    c.DefineLarguraTraco(e.largura);
    c.DefineCorPreenchimento(kPreto);
    if (emLote) {
      c.Caixas(lote);
    } else {
      for (size_t k = 0; k < lote.Tamanho(); ++k) {
        c.DefineCorPreenchimento(lote.preenchimento[k]);
        c.Caixa(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k], lote.cor[k], lote.preenchida[k] != 0);
      }
    }
    return std::tuple(c.PontoAtualX(), c.PontoAtualY(), c.CorPreenchimento());
  };
  QImage imagem(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  CanvasQt direto(&imagem), pintor(&pixmap);
  for (const Estado& e : estados) {
    EXPECT_EQ(desenha(direto, e, true), desenha(pintor, e, false)) << static_cast<int>(e.fundo);
    direto.Conclui();
    pintor.Conclui();
    EsperaMesmosPixels(imagem, pixmap);
  }
}

TEST(CanvasQt, LoteDeLinhasIgualALinhaPorLinha) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> passo(-3, 3);
  LoteLinhas lote;
  const Cor cores[] = {kAzul, kVermelho, kVerde};
  std::array<double, 3> y{118, 120, 122};
  for (int k = 1; k < 3000; ++k) {
    for (size_t l = 0; l < y.size(); ++l) {
      const double proximo = y[l] + passo(rng) + (120 - y[l]) * 0.05;
      lote.Acrescenta((k - 1) * 0.1, y[l], k * 0.1, proximo, cores[l]);
      y[l] = proximo;
    }
  }
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<std::array<double, 4>> especiais = {
      {nan, 50, 60, 50}, {60, inf, 70, 80}, {1e12, 1e12, 10, 10}, {-30, 400, 40, 40}, {330, -20, 300, 10},
      {5, 10, 5, 235},   {10, 200, 310, 200}, {0, 0, 319, 239},   {318, 5, 321, 9},   {2, 2, 30, 60}};
  for (size_t k = 0; k < especiais.size(); ++k) {
    const auto& e = especiais[k];
    lote.Acrescenta(e[0], e[1], e[2], e[3], cores[k % 3]);
  }
  struct Caneta {
    int largura;
    EstiloLinha estilo;
  };
  const Caneta canetas[] = {{1, EstiloLinha::Solido}, {1, EstiloLinha::Pontilhado}, {3, EstiloLinha::Solido}};
  const auto desenha = [&](Canvas& c, bool emLote) {
    std::vector<std::pair<double, double>> pontosAtuais;
    c.DefineCorFundo(kBranco);
    c.Limpa();
    c.DefineEscala(0, 0, 320, 240);
    for (const Caneta& caneta : canetas) {
      c.DefineLarguraTraco(caneta.largura);
      c.DefineEstiloTraco(caneta.estilo);
      if (emLote) {
        c.Linhas(lote);
      } else {
        for (size_t k = 0; k < lote.Tamanho(); ++k) c.Linha(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k], lote.cor[k]);
      }
      pontosAtuais.emplace_back(c.PontoAtualX(), c.PontoAtualY());
      c.Caixa(10, 10, 12, 12, kPreto, true);  // another call between the batches keeps its place
    }
    return pontosAtuais;
  };
  QImage imagem(320, 240, QImage::Format_RGB32);
  QPixmap pixmap(320, 240);
  CanvasQt direto(&imagem), pintor(&pixmap);
  EXPECT_EQ(desenha(direto, true), desenha(pintor, false));
  direto.Conclui();
  pintor.Conclui();
  EsperaMesmosPixels(imagem, pixmap);

  // A batch with a pen style for each line, as a dotted line drawn bar by
  // bar in turn with a solid one: every style, in the widths that draw
  // patterns and one that does not.
  // The dotted line's segments span a few pixels each, as at few bars to
  // the pane, so that its pattern shows.
  LoteLinhas comEstilos;
  const EstiloLinha raros[] = {EstiloLinha::Tracejado, EstiloLinha::TracoPonto, EstiloLinha::TracoPontoPonto,
                               EstiloLinha::Invisivel, EstiloLinha::InternoSolido, EstiloLinha::Pontilhado};
  std::uniform_real_distribution<double> salto(-9, 9);
  std::array<double, 3> yl{60, 120, 180};
  for (int k = 1; k < 140; ++k) {
    for (size_t l = 0; l < yl.size(); ++l) {
      const double proximo = std::clamp(yl[l] + salto(rng), 2.0, 238.0);
      const EstiloLinha e = l == 0 ? EstiloLinha::Pontilhado
                            : l == 1 ? EstiloLinha::Solido
                                     : raros[static_cast<size_t>(k) % std::size(raros)];
      comEstilos.Acrescenta((k - 1) * 2.3, yl[l], k * 2.3, proximo, cores[l], e);
      yl[l] = proximo;
    }
  }
  for (size_t k = 0; k < lote.Tamanho(); ++k)
    comEstilos.Acrescenta(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k], lote.cor[k],
                          k % 2 ? EstiloLinha::Pontilhado : EstiloLinha::Solido);
  const auto desenhaEstilos = [&](Canvas& c, int largura, bool emLote) {
    c.DefineCorFundo(kBranco);
    c.Limpa();
    c.DefineEscala(0, 0, 320, 240);
    c.DefineLarguraTraco(largura);
    c.DefineEstiloTraco(EstiloLinha::Solido);
    if (emLote) {
      c.Linhas(comEstilos);
    } else {
      for (size_t k = 0; k < comEstilos.Tamanho(); ++k) {
        c.DefineEstiloTraco(comEstilos.estilo[k]);
        c.Linha(comEstilos.x1[k], comEstilos.y1[k], comEstilos.x2[k], comEstilos.y2[k], comEstilos.cor[k]);
      }
    }
    return std::tuple(c.PontoAtualX(), c.PontoAtualY(), c.EstiloTraco());
  };
  for (int largura : {1, 2}) {
    EXPECT_EQ(desenhaEstilos(direto, largura, true), desenhaEstilos(pintor, largura, false)) << largura;
    direto.Conclui();
    pintor.Conclui();
    EsperaMesmosPixels(imagem, pixmap);
  }

  // The canvas that records calls records the batch's lines one by one.
  CanvasGravador gravador, umaAUma;
  LoteLinhas curto;
  curto.Acrescenta(1, 2, 3, 4, kAzul);
  curto.Acrescenta(3, 4, nan, 5, kVermelho);
  gravador.Linhas(curto);
  umaAUma.Linha(1, 2, 3, 4, kAzul);
  umaAUma.Linha(3, 4, nan, 5, kVermelho);
  EXPECT_EQ(gravador.Texto(), umaAUma.Texto());
  EXPECT_EQ(gravador.PontoAtualX(), 3);
}

TEST(CanvasQt, AlturaDoTextoNegativaComYParaCima) {
  QImage img(400, 300, QImage::Format_RGB32);
  CanvasQt c(&img);
  c.DefineEscala(0, 100, 200, -150);  // 2 px per unit, y up
  const double h = c.AlturaTexto("M");
  EXPECT_LT(h, 0);
  EXPECT_DOUBLE_EQ(c.AlturaTexto("M\nM"), 2 * h);
  EXPECT_GT(c.LarguraTexto("MMMM"), c.LarguraTexto("MM"));
  c.DefineEscala(0, 0, 400, 300);
  EXPECT_DOUBLE_EQ(c.AlturaTexto("M"), -2 * h);
  // A delegated metric replaces the font.
  c.DefineMetrica([](std::string_view linha, const Fonte&) {
    return TamanhoTexto{10.0 * static_cast<double>(linha.size()), 7};
  });
  EXPECT_DOUBLE_EQ(c.LarguraTexto("abc"), 30);
  EXPECT_DOUBLE_EQ(c.AlturaTexto("abc"), 7);
}

// The same text measured again, in turn with another font, has each font's
// own width: a measure kept from the last call never serves another font.
TEST(CanvasQt, MesmoTextoEmFontesAlternadasTemALarguraDeCadaUma) {
  QImage img(400, 300, QImage::Format_RGB32);
  CanvasQt c(&img);
  c.DefineEscala(0, 0, 400, 300);
  const auto larguraSozinha = [](bool negrito, double tamanho, const char* nome = "MS Sans Serif") {
    QImage i(400, 300, QImage::Format_RGB32);
    CanvasQt s(&i);
    s.DefineEscala(0, 0, 400, 300);
    s.DefineNomeFonte(nome);
    s.DefineNegrito(negrito);
    s.DefineTamanhoFonte(tamanho);
    return s.LarguraTexto("Wm*");
  };
  const double normal = larguraSozinha(false, 8.25), negrito = larguraSozinha(true, 8.25),
               grande = larguraSozinha(false, 14), fixa = larguraSozinha(false, 8.25, "Courier New"),
               fixaNegrito = larguraSozinha(true, 8.25, "Courier New");
  ASSERT_NE(normal, grande);
  ASSERT_NE(normal, fixa);
  for (int k = 0; k < 3; ++k) {
    c.DefineNegrito(false);
    c.DefineTamanhoFonte(8.25);
    EXPECT_DOUBLE_EQ(c.LarguraTexto("Wm*"), normal);
    c.DefineNegrito(true);
    EXPECT_DOUBLE_EQ(c.LarguraTexto("Wm*"), negrito);
    // Only the name changes, in turn with the bold switch.
    c.DefineNomeFonte("Courier New");
    EXPECT_DOUBLE_EQ(c.LarguraTexto("Wm*"), fixaNegrito);
    c.DefineNegrito(false);
    EXPECT_DOUBLE_EQ(c.LarguraTexto("Wm*"), fixa);
    c.DefineFonte(Fonte{});
    EXPECT_DOUBLE_EQ(c.LarguraTexto("Wm*"), normal);
    c.DefineTamanhoFonte(14);
    EXPECT_DOUBLE_EQ(c.LarguraTexto("Wm*"), grande);
    // Printing moves the current point by the width of the font in force.
    c.DefinePontoAtual(10, 10);
    c.Imprime("Wm*");
    EXPECT_DOUBLE_EQ(c.PontoAtualX(), 10 + grande);
  }
}

// Letters prepared for the fonts draw nothing on the canvas's picture and
// change nothing of what the canvas draws after: a text gives the pixels and
// the advance of a canvas that prepared nothing.
TEST(CanvasQt, LetrasPreparadasNaoDesenhamNemMudamOTexto) {
  struct Caso {
    const char* nome;
    double tamanho;
    bool negrito;
    const char* letras;
    const char* texto;
  };
  const Caso casos[] = {
      {"MS Sans Serif", 8.25, false, " 0123456789,.-+%", "Preço 12,50 -3,75%"},
      {"MS Sans Serif", 8.25, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "IBOV (D) ÁÇÃ"},
      {"Courier New", 14, false, "áàâãéêíóôõúüç", "ação 7/8"},
      {"Arial", 10, false, "", "vazio"},
  };
  const auto cena = [](const Caso& k, bool prepara, QImage& img) {
    img = QImage(160, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    CanvasQt c(&img);
    c.DefineEscala(0, 0, 160, 40);
    c.DefineNomeFonte(k.nome);
    c.DefineTamanhoFonte(k.tamanho);
    c.DefineNegrito(k.negrito);
    c.DefineCorCaneta(kPreto);
    if (prepara) {
      c.PreparaLetras(k.letras);
      c.PreparaLetras(k.texto);
      c.Conclui();
      QImage branca(img.size(), img.format());
      branca.fill(Qt::white);
      EXPECT_EQ(img, branca) << k.texto << ": the picture stays untouched";
    }
    c.DefinePontoAtual(3, 5);
    c.Imprime(k.texto);
    const double x = c.PontoAtualX();
    c.Conclui();
    return x;
  };
  for (const Caso& k : casos) {
    QImage sem, com;
    const double xSem = cena(k, false, sem);
    const double xCom = cena(k, true, com);
    EXPECT_EQ(com, sem) << k.texto;
    EXPECT_DOUBLE_EQ(xCom, xSem) << k.texto;
    EXPECT_GT(xSem, 3) << k.texto << ": the text was printed";
  }
}

TEST(CanvasQt, CoordenadasDistantesNaoMudamAParteVisivel) {
  QImage img(50, 50, QImage::Format_RGB32);
  img.fill(Qt::white);
  CanvasQt c(&img);
  c.DefineEscala(0, 0, 50, 50);
  c.Linha(0, 0, 1e12, 1e12, kPreto);
  c.Linha(0, 40, 1e15, 40, kPreto);
  c.Caixa(-1e300, 45, 1e300, 47, kPreto, true);
  c.Conclui();
  for (int k = 0; k < 50; ++k) {
    EXPECT_EQ(img.pixel(k, k) & 0xFFFFFFu, 0u) << k;
    EXPECT_EQ(img.pixel(k, 40) & 0xFFFFFFu, 0u) << k;
    EXPECT_EQ(img.pixel(k, 46) & 0xFFFFFFu, 0u) << k;
  }
  EXPECT_EQ(img.pixel(1, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(CanvasQt, SalvaImagemIdaEVolta) {
  teste::PastaTemporaria pasta;
  const QImage img = RenderizaCena();
  QImage alvo = img;
  CanvasQt c(&alvo);
  struct Caso {
    const char* formato;
    const char* arquivo;
    bool exato;
  };
  for (const Caso& caso : {Caso{"PNG", "cena.png", true}, Caso{"bmp", "cena.bmp", true},
                           Caso{"JPEG", "cena.jpg", false}, Caso{"jpg", "cena2.jpg", false}}) {
    const std::string caminho = pasta.Arquivo(caso.arquivo);
    ASSERT_TRUE(c.SalvaImagem(caminho, caso.formato, 100)) << caso.formato;
    const QImage lida = QImage(QString::fromStdString(caminho)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(lida.size(), img.size()) << caso.formato;
    if (caso.exato) {
      EXPECT_EQ(lida, img) << caso.formato;
    } else {
      // JPEG is lossy: a large flat area keeps its colour closely.
      const QColor fundo = lida.pixelColor(200, 250);
      EXPECT_NEAR(fundo.red(), 255, 6);
      EXPECT_NEAR(fundo.green(), 255, 6);
      EXPECT_NEAR(fundo.blue(), 255, 6);
      const QColor vermelho = lida.pixelColor(60, 77);
      EXPECT_NEAR(vermelho.red(), 255, 12);
      EXPECT_NEAR(vermelho.green(), 0, 12);
    }
  }
  // The temporary file is gone once saved.
  for (const auto& e : std::filesystem::directory_iterator(pasta.Caminho())) {
    const std::string nome = e.path().filename().string();
    EXPECT_TRUE(nome == "home" || nome == "run" || nome.rfind("cena", 0) == 0) << nome;
  }
  EXPECT_FALSE(c.SalvaImagem(pasta.Arquivo("nao/existe/cena.png"), "PNG"));
  EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("nao")));
  EXPECT_FALSE(c.SalvaImagem(pasta.Arquivo("cena.gif"), "GIF"));
  CanvasQt semImagem;
  EXPECT_FALSE(semImagem.SalvaImagem(pasta.Arquivo("vazia.png"), "PNG"));
}

TEST(Canvas, ConversoesDeCoordenadas) {
  CanvasNulo c(400, 300);
  // Before any scale the surface is in twips.
  EXPECT_DOUBLE_EQ(c.EscalaLargura(), 6000);
  EXPECT_DOUBLE_EQ(c.EscalaAltura(), 4500);
  EXPECT_DOUBLE_EQ(c.LarguraTwips(), 6000);
  EXPECT_EQ(c.ColunaPixel(150), 10);

  c.DefineEscala(0, 100, 200, -150);  // 2 px per unit, y up
  struct Caso {
    double usuario;
    double pixelX, pixelY;
  };
  const Caso casos[] = {{0, 0, 200}, {100, 200, 0}, {22.5, 45, 155}, {-50, -100, 300}, {10.25, 20.5, 179.5}};
  for (const auto& k : casos) {
    EXPECT_DOUBLE_EQ(c.PixelX(k.usuario), k.pixelX) << k.usuario;
    EXPECT_DOUBLE_EQ(c.PixelY(k.usuario), k.pixelY) << k.usuario;
    EXPECT_DOUBLE_EQ(c.UsuarioDePixelX(k.pixelX), k.usuario);
    EXPECT_DOUBLE_EQ(c.UsuarioDePixelY(k.pixelY), k.usuario);
    EXPECT_DOUBLE_EQ(c.TwipsX(k.usuario), k.pixelX * 15);
    EXPECT_DOUBLE_EQ(c.UsuarioDeTwipsY(k.pixelY * 15), k.usuario);
  }
  // Rounding: halves always go to the larger pixel index, whatever the
  // direction of the axis.
  EXPECT_EQ(c.ColunaPixel(10.25), 21);
  EXPECT_EQ(c.LinhaPixel(10.25), 180);
  EXPECT_EQ(c.ColunaPixel(10.2), 20);
  EXPECT_EQ(c.LinhaPixel(0.1 * 3), 199);  // 199.4, from an inexact 0.3
  EXPECT_EQ(PixelInteiro(-0.5), 0);
  EXPECT_EQ(PixelInteiro(-0.51), -1);
  EXPECT_EQ(PixelInteiro(1e300), 1 << 30);
  EXPECT_EQ(PixelInteiro(std::nan("")), 0);

  // Lengths (ScaleX / ScaleY): user lengths carry the sign of the axis.
  EXPECT_DOUBLE_EQ(c.EscalaX(1, Unidade::Usuario, Unidade::Pixel), 2);
  EXPECT_DOUBLE_EQ(c.EscalaY(1, Unidade::Usuario, Unidade::Pixel), -2);
  EXPECT_DOUBLE_EQ(c.EscalaY(30, Unidade::Twip, Unidade::Usuario), -1);
  EXPECT_DOUBLE_EQ(c.EscalaX(1, Unidade::Usuario, Unidade::Twip), 30);
  EXPECT_DOUBLE_EQ(c.EscalaX(3, Unidade::Ponto, Unidade::Pixel), 4);
  EXPECT_DOUBLE_EQ(c.EscalaX(4, Unidade::Pixel, Unidade::Ponto), 3);
  EXPECT_DOUBLE_EQ(Canvas::PixelsParaTwips(7), 105);
  EXPECT_DOUBLE_EQ(Canvas::TwipsParaPixels(105), 7);

  // Scale corners, refused scales, a resize stretching the user scale.
  c.DefineEscalaCantos(-1, 111, 100, -10);
  EXPECT_DOUBLE_EQ(c.EscalaLargura(), 101);
  EXPECT_DOUBLE_EQ(c.EscalaAltura(), -121);
  c.DefineEscala(0, 0, 0, 10);
  c.DefineEscala(0, 0, 10, std::numeric_limits<double>::infinity());
  EXPECT_DOUBLE_EQ(c.EscalaEsquerda(), -1);
  EXPECT_DOUBLE_EQ(c.EscalaLargura(), 101);
  c.DefineTamanhoPixels(808, 300);
  EXPECT_DOUBLE_EQ(c.EscalaLargura(), 101);
  EXPECT_DOUBLE_EQ(c.PixelX(100), 808);
}

TEST(Canvas, MetricaFixaEPontoAtual) {
  CanvasNulo c(400, 300);
  c.DefineEscala(0, 100, 200, -150);  // 2 px per unit, y up
  // 8.25 pt = 11 px em: 5.5 px per character, 13.2 px per line.
  EXPECT_DOUBLE_EQ(c.AlturaTexto("M"), -6.6);
  EXPECT_DOUBLE_EQ(c.AlturaTexto(""), -6.6);
  EXPECT_DOUBLE_EQ(c.LarguraTexto("ab"), 5.5);
  EXPECT_DOUBLE_EQ(c.LarguraTexto("çã"), 5.5);  // characters, not bytes
  EXPECT_DOUBLE_EQ(c.LarguraTexto("a\r\nbcd"), 8.25);
  EXPECT_DOUBLE_EQ(c.AlturaTexto("a\r\nbcd"), -13.2);
  c.DefineEscala(200, 0, -200, 150);  // x grows leftwards, y down
  EXPECT_DOUBLE_EQ(c.LarguraTexto("ab"), -5.5);
  EXPECT_DOUBLE_EQ(c.AlturaTexto("M"), 6.6);
  c.DefineEscala(0, 100, 200, -150);

  c.Linha(1, 2, 30, 40);
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 30);
  EXPECT_DOUBLE_EQ(c.PontoAtualY(), 40);
  c.Caixa(5, 6, 7, 8, kPreto, true);
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 7);
  EXPECT_DOUBLE_EQ(c.PontoAtualY(), 8);
  c.Circulo(50, 60, 3, kPreto);
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 50);
  c.Ponto(11, 12, kPreto);
  EXPECT_DOUBLE_EQ(c.PontoAtualY(), 12);

  c.DefinePontoAtual(10, 50);
  c.Imprime("abc");  // 16.5 px = 8.25 units to the right, same line
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 18.25);
  EXPECT_DOUBLE_EQ(c.PontoAtualY(), 50);
  c.Imprime("");
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 18.25);
  c.DefinePontoAtual(10, 50);
  c.Imprime("xxxx\nab");  // next line starts at the same x, one line lower
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 15.5);
  EXPECT_DOUBLE_EQ(c.PontoAtualY(), 43.4);

  // Calls with unusable values change nothing.
  const double nan = std::nan("");
  c.Linha(0, 0, nan, 1);
  c.Circulo(1, 1, -1, kPreto);
  c.Circulo(1, 1, 1, kPreto, 0);
  c.Ponto(std::numeric_limits<double>::infinity(), 0, kPreto);
  c.DefinePontoAtualX(nan);
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 15.5);
  EXPECT_DOUBLE_EQ(c.PontoAtualY(), 43.4);

  // Cls goes to (0, 0) whatever the scale.
  c.DefineEscala(-1, 111, 101, -121);
  c.Limpa();
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 0);
  EXPECT_DOUBLE_EQ(c.PontoAtualY(), 0);
}

TEST(CanvasNulo, GuardaEstado) {
  CanvasNulo c;
  EXPECT_EQ(c.CorCaneta(), 0x80000012u);
  EXPECT_EQ(c.CorFundo(), 0x8000000Fu);
  EXPECT_EQ(c.EstiloPreench(), EstiloPreenchimento::Transparente);
  EXPECT_EQ(c.FonteAtual().nome, "MS Sans Serif");
  EXPECT_DOUBLE_EQ(c.FonteAtual().tamanho, 8.25);

  c.DefineCorCaneta(kAzul);
  c.DefineCorFundo(kPreto);
  c.DefineLarguraTraco(3);
  c.DefineEstiloTraco(EstiloLinha::TracoPonto);
  c.DefineCorPreenchimento(kVerde);
  c.DefineEstiloPreench(EstiloPreenchimento::Cruz);
  c.DefineNomeFonte("Arial");
  c.DefineTamanhoFonte(6.75);
  c.DefineNegrito(true);
  c.DefineItalico(true);
  c.DefineSublinhado(true);
  // Refused values leave the state as it was.
  c.DefineLarguraTraco(0);
  c.DefineEstiloTraco(static_cast<EstiloLinha>(9));
  c.DefineEstiloPreench(static_cast<EstiloPreenchimento>(-1));
  c.DefineTamanhoFonte(0);
  c.DefineTamanhoFonte(std::nan(""));

  EXPECT_EQ(c.CorCaneta(), kAzul);
  EXPECT_EQ(c.CorFundo(), kPreto);
  EXPECT_EQ(c.LarguraTraco(), 3);
  EXPECT_EQ(c.EstiloTraco(), EstiloLinha::TracoPonto);
  EXPECT_EQ(c.CorPreenchimento(), kVerde);
  EXPECT_EQ(c.EstiloPreench(), EstiloPreenchimento::Cruz);
  const Fonte& f = c.FonteAtual();
  EXPECT_EQ(f.nome, "Arial");
  EXPECT_DOUBLE_EQ(f.tamanho, 6.75);
  EXPECT_TRUE(f.negrito && f.italico && f.sublinhado);
  // The metric follows the font size: 6.75 pt = 9 px em.
  c.DefineEscala(0, 0, 1000, 600);
  EXPECT_DOUBLE_EQ(c.LarguraTexto("ab"), 9);
  EXPECT_DOUBLE_EQ(c.AlturaTexto("ab"), 10.8);
}

TEST(CanvasGravador, FormatosDasChamadas) {
  EXPECT_EQ(NumeroGravado(22.5), "22.5");
  EXPECT_EQ(NumeroGravado(-1), "-1");
  EXPECT_EQ(NumeroGravado(1.0 / 3), "0.3333");
  EXPECT_EQ(NumeroGravado(-0.00001), "0");
  EXPECT_EQ(NumeroGravado(1e9), "1000000000");
  EXPECT_EQ(NumeroGravado(std::nan("")), "nan");
  EXPECT_EQ(TextoGravado("a\r\nb\\c\x01"), "\"a\\r\\nb\\\\c\\x01\"");
  EXPECT_EQ(CorGravada(0xFF), "&H0000FF");
  EXPECT_EQ(CorGravada(0x8000000F), "&H8000000F");

  CanvasGravador c;
  c.DefineEscalaCantos(-1, 111, 100, -10);
  c.DefinePontoAtual(1, 2);
  c.CaixaTamanho(1, 2, 3, 4, 0xFF, true);
  c.Imprime("diz \"oi\"");
  c.Linha(0, 0, std::nan(""), 1);
  c.DefineLarguraTraco(0);
  const std::vector<std::string> esperado = {
      "DefineEscala(-1,111,101,-121)", "DefinePontoAtualX(1)", "DefinePontoAtualY(2)",
      "Caixa(1,2,4,6,&H0000FF,BF)",    "Imprime(\"diz \"\"oi\"\"\")", "Linha(0,0,nan,1)",
      "DefineLarguraTraco(0)"};
  EXPECT_EQ(c.Chamadas(), esperado);
  // Refused calls are recorded but change no state.
  EXPECT_EQ(c.LarguraTraco(), 1);
  EXPECT_DOUBLE_EQ(c.PontoAtualX(), 4 + c.LarguraTexto("diz \"oi\""));
  c.ApagaChamadas();
  EXPECT_EQ(c.Texto(), "");
}

TEST(Cores, CorRgbResolveCoresDoSistema) {
  EXPECT_EQ(CorRgb(0x123456), 0x123456u);
  EXPECT_EQ(CorRgb(0x7F123456), 0x123456u);
  EXPECT_EQ(CorRgb(0x8000000F), 0xF0F0F0u);  // button face
  EXPECT_EQ(CorRgb(0x80000012), 0x000000u);  // button text
  EXPECT_EQ(CorRgb(0x80000005), 0xFFFFFFu);  // window
  EXPECT_EQ(CorRgb(0x8000001F), 0u);         // no such index
  EXPECT_EQ(CorRgb(0x80010005), 0u);
  EXPECT_EQ(CorQt(0x0000FF), QColor(255, 0, 0));
}

TEST(Fontes, FamiliasInstaladas) {
  struct Caso {
    const char* windows;
    const char* familia;
  };
  const Caso casos[] = {
      {"MS Sans Serif", "DejaVu Sans"},  {"arial", "DejaVu Sans"},      {" Tahoma ", "DejaVu Sans"},
      {"Verdana", "DejaVu Sans"},        {"Small Fonts", "DejaVu Sans"}, {"Courier New", "DejaVu Sans Mono"},
      {"COURIER", "DejaVu Sans Mono"},   {"Times New Roman", "DejaVu Serif"},
      {"Wingdings", "DejaVu Sans"},      {"", "DejaVu Sans"},          {"Desconhecida", "DejaVu Sans"},
  };
  for (const auto& k : casos) EXPECT_EQ(FamiliaFonte(k.windows), k.familia) << k.windows;
  EXPECT_EQ(PixelsDaFonte(8.25), 11);
  EXPECT_EQ(PixelsDaFonte(6.75), 9);
  EXPECT_EQ(PixelsDaFonte(9.75), 13);
  EXPECT_EQ(PixelsDaFonte(0), 1);
  // The families are installed: Qt finds each one by its exact name.
  for (const char* familia : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}) {
    EXPECT_EQ(QFontInfo(QFont(familia)).family(), familia);
  }
}

QImage Captura(CaixaDesenho& caixa) { return caixa.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(CaixaDesenho, DesenhoPersisteESobrepostosNaoTocamAImagem) {
  CaixaDesenho caixa;
  caixa.resize(100, 80);
  Canvas& c = caixa.Tela();
  EXPECT_EQ(c.LarguraPixels(), 100);
  EXPECT_EQ(c.AlturaPixels(), 80);
  c.DefineCorFundo(kBranco);
  c.Limpa();
  c.DefineEscala(0, 0, 100, 80);
  c.Caixa(10, 10, 20, 20, kVermelho, true);

  const QImage antes = caixa.Imagem().copy();
  EXPECT_EQ(antes.pixel(15, 15) & 0xFFFFFFu, 0xFF0000u);
  QImage tela = Captura(caixa);
  EXPECT_EQ(tela.pixel(15, 15) & 0xFFFFFFu, 0xFF0000u);

  ItemSobreposto cruz;
  cruz.tipo = ItemSobreposto::Tipo::Cruz;
  cruz.x1 = 50;
  cruz.y1 = 40;
  cruz.cor = kAzul;
  const int id = caixa.AdicionaSobreposto(cruz);
  ItemSobreposto banda;
  banda.tipo = ItemSobreposto::Tipo::Retangulo;
  banda.x1 = 5, banda.y1 = 60, banda.x2 = 30, banda.y2 = 70;
  banda.cor = kVerde;
  const int idBanda = caixa.AdicionaSobreposto(banda);
  EXPECT_NE(id, idBanda);

  tela = Captura(caixa);
  EXPECT_EQ(tela.pixel(0, 40) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(tela.pixel(99, 40) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(tela.pixel(50, 0) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(tela.pixel(5, 60) & 0xFFFFFFu, 0x00C000u);
  EXPECT_EQ(tela.pixel(30, 70) & 0xFFFFFFu, 0x00C000u);
  EXPECT_EQ(caixa.Imagem(), antes);

  // Moving the crosshair leaves no trail: the picture shows through again.
  ASSERT_TRUE(caixa.MoveSobreposto(id, 15, 15, 0, 0));
  tela = Captura(caixa);
  EXPECT_EQ(tela.pixel(99, 40) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(tela.pixel(99, 15) & 0xFFFFFFu, 0x0000FFu);
  EXPECT_EQ(caixa.Imagem(), antes);

  ASSERT_TRUE(caixa.MostraSobreposto(idBanda, false));
  EXPECT_EQ(Captura(caixa).pixel(5, 60) & 0xFFFFFFu, 0xFFFFFFu);
  ASSERT_TRUE(caixa.RemoveSobreposto(id));
  EXPECT_FALSE(caixa.RemoveSobreposto(id));
  EXPECT_FALSE(caixa.MoveSobreposto(id, 0, 0, 0, 0));
  EXPECT_EQ(caixa.Sobreposto(id), nullptr);
  ASSERT_NE(caixa.Sobreposto(idBanda), nullptr);
  caixa.LimpaSobrepostos();
  EXPECT_EQ(Captura(caixa), antes);
}

TEST(CaixaDesenho, RedimensionarGuardaODesenhoEEstendeAEscala) {
  CaixaDesenho caixa;
  caixa.resize(100, 80);
  Canvas& c = caixa.Tela();
  c.DefineCorFundo(kBranco);
  c.Limpa();
  c.DefineEscala(0, 0, 10, 8);
  c.Caixa(1, 1, 2, 2, kVermelho, true);  // pixels 10..20
  int redimensionada = 0;
  QObject::connect(&caixa, &CaixaDesenho::Redimensionada, [&] { ++redimensionada; });
  caixa.show();  // a hidden widget gets its resize events only when shown

  caixa.resize(200, 40);
  EXPECT_GE(redimensionada, 1);
  const QImage& img = caixa.Imagem();
  ASSERT_EQ(img.size(), QSize(200, 40));
  EXPECT_EQ(img.pixel(15, 15) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(img.pixel(150, 20) & 0xFFFFFFu, 0xFFFFFFu);  // new area: background
  // The user scale stretches over the new size.
  EXPECT_DOUBLE_EQ(c.EscalaLargura(), 10);
  EXPECT_EQ(c.ColunaPixel(5), 100);
  EXPECT_EQ(c.LinhaPixel(4), 20);
}

TEST(CaixaDesenho, MudarACorDeFundoApagaOQueFoiDesenhado) {
  CaixaDesenho caixa;
  caixa.resize(40, 40);
  Canvas& c = caixa.Tela();
  c.DefineCorFundo(kBranco);
  c.DefineEscala(0, 0, 40, 40);
  c.Caixa(0, 0, 39, 39, kVermelho, true);
  c.DefineCorFundo(kBranco);  // same colour: the picture stays
  EXPECT_EQ(caixa.Imagem().pixel(5, 5) & 0xFFFFFFu, 0xFF0000u);
  c.DefineCorFundo(kPreto);
  EXPECT_EQ(caixa.Imagem().pixel(5, 5) & 0xFFFFFFu, 0x000000u);
}

}  // namespace
}  // namespace qv
