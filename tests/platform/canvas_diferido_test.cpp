// The canvas that draws on a thread of its own must leave the pixels, the
// current point and the text sizes of CanvasQt, whatever the calls and their
// order: a long mixed stream of calls (many blocks handed on, the device
// changed and the picture read in between) is made on both and compared.
#include "platform/canvas_diferido.h"
#include "platform/canvas_qt.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

// Returns -1 when the sizes differ, so a comparison with 0 fails instead of reading outside the
// smaller picture; otherwise the count of unequal pixels.
int PixelsDiferentes(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// One random call, made the same on every canvas given.
class Sorteio {
 public:
  explicit Sorteio(unsigned semente) : rng_(semente) {}

  void Faz(const std::vector<Canvas*>& cs) {
    // The thresholds below are cumulative percentages: under 18 is a line, 18 to 29 a box, and 96
    // to 99 clears the picture.
    const int tipo = Inteiro(0, 99);
    auto todos = [&](const std::function<void(Canvas&)>& f) {
      for (Canvas* c : cs) f(*c);
    };
    if (tipo < 18) {
      const double x1 = X(), y1 = Y(), x2 = Perto(x1, 3), y2 = Perto(y1, 6);
      const bool comCor = Inteiro(0, 1) != 0;
      const Cor cor = CorSorteada();
      todos([&](Canvas& c) { comCor ? c.Linha(x1, y1, x2, y2, cor) : c.Linha(x1, y1, x2, y2); });
    } else if (tipo < 30) {
      const double x1 = X(), y1 = Y(), x2 = Perto(x1, 4), y2 = Perto(y1, 8);
      const Cor cor = CorSorteada();
      const bool cheia = Inteiro(0, 2) == 0;
      todos([&](Canvas& c) { c.Caixa(x1, y1, x2, y2, cor, cheia); });
    } else if (tipo < 33) {
      const double x = X(), y = Y(), r = Inteiro(0, 6), a = Inteiro(0, 3) == 0 ? 0.5 : 1.0;
      const Cor cor = CorSorteada();
      todos([&](Canvas& c) { c.Circulo(x, y, r, cor, a); });
    } else if (tipo < 36) {
      const double x = X(), y = Y();
      const Cor cor = CorSorteada();
      todos([&](Canvas& c) { c.Ponto(x, y, cor); });
    } else if (tipo < 44) {
      // Seven entries, matched by the 0 to 6 draw below; an empty text and one ending in a line
      // break are among them.
      static const char* const textos[] = {"12,50", "Alta", "*", "duas\nlinhas", "", "fim\r\n", "Índice"};
      const std::string t = textos[Inteiro(0, 6)];
      const double x = X(), y = Y();
      todos([&](Canvas& c) {
        c.DefinePontoAtual(x, y);
        c.Imprime(t);
      });
      // Text in sequence: the second starts where the first ended.
      if (Inteiro(0, 1)) todos([&](Canvas& c) { c.Imprime(t); });
    } else if (tipo < 48) {
      std::vector<double> xs, ys;
      double x = X(), y = Y();
      const int n = Inteiro(2, 3000);
      for (int k = 0; k < n; ++k) {
        // x never goes back and often stays put: with a scale 103 units wide on 420 pixels, the
        // largest step, 0.06, is about a quarter of a pixel, so many points share a column.
        xs.push_back(x += 0.02 * Inteiro(0, 3));
        ys.push_back(y += Inteiro(-3, 3) * 0.7);
      }
      // One time in three a single point has no usable x, which can fall at the start, middle or
      // end of the polyline.
      if (Inteiro(0, 2) == 0) xs[static_cast<size_t>(Inteiro(0, n - 1))] = std::nan("");
      todos([&](Canvas& c) { c.Polilinha(xs, ys); });
    } else if (tipo < 51) {
      LoteLinhas lote;
      double y = Y();
      for (int k = 0, n = Inteiro(1, 600); k < n; ++k) {
        const double x = k * 0.05;
        // Each segment starts at the y where the previous one ended. The compiler chooses the
        // order in which these arguments draw numbers, so the stream may vary between compilers,
        // but both canvases still receive the same batch.
        lote.Acrescenta(x, y, x + 0.05, y + Inteiro(-2, 2), CorSorteada());
        y = lote.y2.back();
      }
      // Only the last end is made infinite, after the chain is built, so the segments before it
      // stay finite.
      if (Inteiro(0, 3) == 0) lote.x2.back() = HUGE_VAL;
      todos([&](Canvas& c) { c.Linhas(lote); });
    } else if (tipo < 58) {
      const Cor cor = CorSorteada();
      todos([&](Canvas& c) { c.DefineCorCaneta(cor); });
    } else if (tipo < 64) {
      const Cor cor = CorSorteada();
      todos([&](Canvas& c) { c.DefineCorPreenchimento(cor); });
    } else if (tipo < 68) {
      const auto e = static_cast<EstiloPreenchimento>(Inteiro(0, 7));
      todos([&](Canvas& c) { c.DefineEstiloPreench(e); });
    } else if (tipo < 73) {
      // One time in four the width is 0 to 4, which includes the unusable 0; otherwise it is 1.
      const int largura = Inteiro(0, 3) == 0 ? Inteiro(0, 4) : 1;
      todos([&](Canvas& c) { c.DefineLarguraTraco(largura); });
    } else if (tipo < 78) {
      const auto e = static_cast<EstiloLinha>(Inteiro(0, 6));
      todos([&](Canvas& c) { c.DefineEstiloTraco(e); });
    } else if (tipo < 84) {
      const bool negrito = Inteiro(0, 1) != 0;
      todos([&](Canvas& c) { c.DefineNegrito(negrito); });
    } else if (tipo < 86) {
      const double tamanho = Inteiro(0, 4) == 0 ? -1 : 6 + Inteiro(0, 8);
      todos([&](Canvas& c) { c.DefineTamanhoFonte(tamanho); });
    } else if (tipo < 88) {
      static const char* const nomes[] = {"MS Sans Serif", "Courier New", "Times New Roman"};
      const std::string nome = nomes[Inteiro(0, 2)];
      todos([&](Canvas& c) { c.DefineNomeFonte(nome); });
    } else if (tipo < 90) {
      const bool italico = Inteiro(0, 1) != 0, sublinhado = Inteiro(0, 1) != 0;
      todos([&](Canvas& c) {
        c.DefineItalico(italico);
        c.DefineSublinhado(sublinhado);
      });
    } else if (tipo < 93) {
      // Chart-like scales, y up or down; a zero height is refused.
      const double topo = Inteiro(0, 1) ? 111 : 0, altura = Inteiro(0, 5) == 0 ? 0 : (topo > 0 ? -121 : 240);
      // Left is -1 and the width 103 to 113, so the right edge lies between 102 and 112, while X()
      // gives -2 to 110: some drawings are cut by the sides.
      const double esquerda = -1, largura = 103 + Inteiro(0, 10);
      todos([&](Canvas& c) { c.DefineEscala(esquerda, topo, largura, altura); });
    } else if (tipo < 96) {
      // White comes up in 4 of 7 draws (1/2 + 1/2 x 1/7), so setting the colour already in force
      // is frequent.
      const Cor cor = Inteiro(0, 1) ? 0xFFFFFF : CorSorteada();
      todos([&](Canvas& c) { c.DefineCorFundo(cor); });
    } else {
      todos([&](Canvas& c) { c.Limpa(); });
    }
  }

 private:
  int Inteiro(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  double X() { return Inteiro(-20, 1100) * 0.1; }
  double Y() { return Inteiro(-200, 1300) * 0.1; }
  // The reach is in whole units and the step in tenths: a reach of 3 draws -30 to 30, an offset of
  // -3.0 to 3.0.
  double Perto(double v, int alcance) { return v + Inteiro(-alcance * 10, alcance * 10) * 0.1; }
  Cor CorSorteada() {
    static const Cor cores[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x00C000, 0xFF0000, 0x808080, 0x80000012u};
    return cores[Inteiro(0, 6)];
  }
  std::mt19937 rng_;
};

TEST(CanvasDiferido, MesmosPixelsPontoAtualEMedidasQueOCanvasQt) {
  QImage a(420, 260, QImage::Format_RGB32), b(420, 260, QImage::Format_RGB32);
  QImage a2(300, 330, QImage::Format_RGB32), b2(300, 330, QImage::Format_RGB32);
  // A QImage made from a size has undefined contents, so each pair needs the same starting fill to
  // be comparable where nothing is drawn.
  for (QImage* i : {&a, &b, &a2, &b2}) i->fill(Qt::magenta);
  CanvasQt direto(&a);
  // The images are declared before the canvases and so outlive them, which matters because the
  // canvas may still draw while it is destroyed.
  CanvasDiferido diferido(&b);
  // The fixed seed repeats the same stream in each run, so the call number in a failure can be
  // reached again.
  Sorteio sorteio(11);
  const std::vector<Canvas*> ambos{&direto, &diferido};
  for (int passo = 1; passo <= 30000; ++passo) {
    sorteio.Faz(ambos);
    // Checked after each call without Conclui, so the current point must be right while drawing
    // may still be waiting.
    ASSERT_EQ(direto.PontoAtualX(), diferido.PontoAtualX()) << "call " << passo;
    ASSERT_EQ(direto.PontoAtualY(), diferido.PontoAtualY()) << "call " << passo;
    if (passo % 997 == 0) {
      ASSERT_EQ(direto.LarguraTexto("Volume 34,8 mil\nx"), diferido.LarguraTexto("Volume 34,8 mil\nx"));
      ASSERT_EQ(direto.AlturaTexto("Volume 34,8 mil\nx"), diferido.AlturaTexto("Volume 34,8 mil\nx"));
    }
    if (passo % 7000 == 0) {
      // The picture read between paints holds everything drawn so far.
      direto.Conclui();
      // Must come before b is read: until then its pixels may still be waiting for, or being
      // written by, the other thread.
      diferido.Conclui();
      ASSERT_EQ(PixelsDiferentes(a, b), 0) << "call " << passo;
    }
    if (passo == 15000) {
      // Another device, of another size, half way; the scale stays.
      direto.DefineDispositivo(&a2);
      // Calls made before this line belong to b even if still waiting; the final comparison of a
      // and b shows any that landed on b2.
      diferido.DefineDispositivo(&b2);
      ASSERT_EQ(diferido.LarguraPixels(), 300);
      ASSERT_EQ(diferido.AlturaPixels(), 330);
    }
  }
  direto.Conclui();
  diferido.Conclui();
  EXPECT_EQ(PixelsDiferentes(a, b), 0);
  EXPECT_EQ(PixelsDiferentes(a2, b2), 0);
}

// Calls still waiting when the canvas goes are drawn before it is gone, and
// a canvas with no device draws nothing and still keeps its state.
TEST(CanvasDiferido, DesenhaOQueEsperaAoSairESemDispositivoSoGuardaEstado) {
  QImage imagem(50, 40, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  {
    CanvasDiferido c(&imagem);
    c.DefineEscala(0, 0, 50, 40);
    // No Conclui follows: leaving the block has to get the box drawn.
    c.Caixa(10, 10, 20, 20, 0x0000FF, true);
  }
  // Cor keeps red in the low byte and QImage in the high one, so 0x0000FF reads back as 0xFF0000
  // once the mask drops alpha.
  EXPECT_EQ(imagem.pixel(15, 15) & 0xFFFFFFu, 0xFF0000u);

  CanvasDiferido nulo;
  nulo.DefineEscala(0, 0, 10, 10);
  // The line has nowhere to be drawn, yet its end (3, 4) becomes the current point.
  nulo.Linha(1, 2, 3, 4);
  nulo.Conclui();
  EXPECT_EQ(nulo.PontoAtualX(), 3);
  EXPECT_EQ(nulo.PontoAtualY(), 4);
  EXPECT_EQ(nulo.LarguraPixels(), 0);
}

}  // namespace
}  // namespace qv
