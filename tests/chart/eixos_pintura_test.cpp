// The texts around the price pane as a user reads them on a real paint:
// every label inside the pane, no two labels on top of each other, round
// price levels, the volume axis with its unit, and a volume area that stays
// readable when hundreds of bars share the pane.
#include "chart/carga/agrupa_barras.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/textos_pintura.h"
#include "pintura_teste.h"
#include "platform/canvas_qt.h"
#include "platform/numeros.h"

#include <QImage>
#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace qv {
namespace {

using teste::JanelaTeste;

// A Qt canvas that also notes where each line of text landed, in pixels.
class CanvasDeTextos : public CanvasQt {
 public:
  using CanvasQt::CanvasQt;

  struct Texto {
    std::string texto;
    QRectF caixa;
    bool negrito = false;
  };
  std::vector<Texto> textos;

 protected:
  void DesenhaTexto(double x, double y, std::string_view linha) override {
    const double w = std::abs(EscalaX(LarguraTexto(linha), Unidade::Usuario, Unidade::Pixel));
    const double h = std::abs(EscalaY(AlturaTexto(linha), Unidade::Usuario, Unidade::Pixel));
    textos.push_back({std::string(linha), QRectF(PixelX(x), PixelY(y), w, h), FonteAtual().negrito});
    CanvasQt::DesenhaTexto(x, y, linha);
  }
};

struct Quadro {
  QImage imagem;
  std::unique_ptr<CanvasDeTextos> canvas;
};

Quadro Pinta(JanelaTeste& t, int largura, int altura) {
  Quadro q;
  q.imagem = QImage(largura, altura, QImage::Format_RGB32);
  q.imagem.fill(Qt::magenta);
  q.canvas = std::make_unique<CanvasDeTextos>(&q.imagem);
  EXPECT_TRUE(DisplayGrap(t.j, *q.canvas).pintou);
  q.canvas->Conclui();
  return q;
}

// The fixed series with every price multiplied: the same shapes at the
// price level of an index.
SerieBarras Multiplicada(SerieBarras s, double fator) {
  SerieBarras r;
  for (int k = 1; k <= s.n(); ++k) {
    Barra b = s.Le(k);
    b.abert *= fator;
    b.max *= fator;
    b.min *= fator;
    b.fech *= fator;
    b.reais *= fator;
    r.Acrescenta(b);
  }
  return r;
}

struct Cena {
  const char* nome;
  int largura, altura;
  std::function<void(JanelaTeste&)> monta;
};

const Cena kCenas[] = {
    {"indice", 480, 320,
     [](JanelaTeste& t) {
       t.j.grafico.serie = Multiplicada(teste::SerieDiaria(60), 5200);
       t.j.grafico.tagTicker = "IBOV";
       t.Visao(20, 60);
     }},
    {"zoom_profundo", 480, 320,
     [](JanelaTeste& t) {
       t.j.grafico.serie = teste::SerieDiaria(60);
       t.Visao(55, 60);
     }},
    {"muitas_barras", 480, 320,
     [](JanelaTeste& t) {
       t.j.grafico.serie = teste::SerieDiaria(800);
       t.Visao(1, 800, true);
     }},
    {"negocios_painel_baixo", 640, 220,
     [](JanelaTeste& t) {
       t.j.grafico.serie = Multiplicada(teste::SerieDiaria(90), 130);
       t.Visao(30, 90);
       t.j.controles.cboVolume = SerieVolume::Negocios;
     }},
    {"mensal", 480, 320,
     [](JanelaTeste& t) {
       SerieBarras s = teste::SerieDiaria(700);
       AgrupaBarras(s, Periodo::Mensal);
       t.j.grafico.serie = s;
       t.j.grafico.valores.periodo = Periodo::Mensal;
       t.j.controles.RotuloPeriodo = "M";
       t.Visao(1, s.n(), true);
     }},
    {"intraday", 480, 320,
     [](JanelaTeste& t) {
       t.j.grafico.serie = teste::SerieIntraday(6, 8);
       t.j.grafico.valores.periodo = Periodo::Intraday;
       t.j.grafico.valores.intervalo = "15";
       t.j.controles.RotuloPeriodo = "15";
       t.Visao(4, 48);
     }},
    {"log_sem_volume", 480, 320,
     [](JanelaTeste& t) {
       t.j.grafico.serie = Multiplicada(teste::SerieDiaria(60), 5200);
       t.Visao(20, 60);
       t.j.controles.chkLog2 = true;
       t.j.grafico.valores.chkLogTag = 1;
       t.j.controles.cboVolume = SerieVolume::SemVolume;
     }},
};

// Two boxes that share more than a sliver of a pixel.
bool Sobrepoe(const QRectF& a, const QRectF& b) {
  const QRectF i = a.intersected(b);
  return i.width() > 0.5 && i.height() > 0.5;
}

TEST(EixosPintura, RotulosDentroDoPainelESemSobreposicao) {
  for (const Cena& cena : kCenas) {
    SCOPED_TRACE(cena.nome);
    JanelaTeste t;
    cena.monta(t);
    const Quadro q = Pinta(t, cena.largura, cena.altura);
    const auto& textos = q.canvas->textos;
    ASSERT_FALSE(textos.empty());
    const QRectF painel(0, 0, cena.largura, cena.altura);
    for (const auto& x : textos)
      EXPECT_TRUE(painel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(x.caixa))
          << "\"" << x.texto << "\" at " << x.caixa.x() << "," << x.caixa.y() << " " << x.caixa.width() << "x"
          << x.caixa.height();
    for (size_t a = 0; a < textos.size(); ++a)
      for (size_t b = a + 1; b < textos.size(); ++b)
        EXPECT_FALSE(Sobrepoe(textos[a].caixa, textos[b].caixa))
            << "\"" << textos[a].texto << "\" and \"" << textos[b].texto << "\"";
  }
}

// The price levels of the linear scale: round values, a whole step apart.
TEST(EixosPintura, NiveisRedondos) {
  for (const Cena& cena : kCenas) {
    if (std::string(cena.nome) == "log_sem_volume") continue;
    SCOPED_TRACE(cena.nome);
    JanelaTeste t;
    cena.monta(t);
    const Quadro q = Pinta(t, cena.largura, cena.altura);
    const double eixo = q.canvas->PixelX(100.25);
    const double separador = q.canvas->PixelY(10);
    std::vector<double> niveis;
    for (const auto& x : q.canvas->textos) {
      // Level labels: normal weight, right of the axis, above the volume area.
      if (x.negrito || x.caixa.left() < eixo || x.caixa.bottom() > separador) continue;
      if (const auto v = LeNumero(x.texto)) niveis.push_back(*v);
    }
    ASSERT_GE(niveis.size(), 2u);
    std::sort(niveis.begin(), niveis.end());
    double passo = niveis[1] - niveis[0];
    for (size_t k = 2; k < niveis.size(); ++k) passo = std::min(passo, niveis[k] - niveis[k - 1]);
    const double potencia = std::pow(10.0, std::floor(std::log10(passo)));
    const double m = passo / potencia;
    EXPECT_TRUE(std::abs(m - 1) < 1e-6 || std::abs(m - 2) < 1e-6 || std::abs(m - 2.5) < 1e-6 || std::abs(m - 5) < 1e-6)
        << passo;
    for (double v : niveis) EXPECT_NEAR(v / passo, std::round(v / passo), 1e-6) << v;
  }
}

TEST(EixosPintura, CaixaDoUltimoPrecoNaoCobreRotulo) {
  JanelaTeste t;
  SerieBarras s = teste::SerieDiaria(30);
  Barra ultima = s.Le(30);
  // The close sits right on a level: 24,00 of the 21..28 levels.
  ultima.fech = 24;
  ASSERT_TRUE(s.Grava(30, ultima));
  t.j.grafico.serie = s;
  t.Visao(1, 30, true);
  t.j.grafico.visao.Maximo = 28;
  t.j.grafico.visao.Minimo = 20;
  const Quadro q = Pinta(t, 480, 320);
  int vezes = 0;
  for (const auto& x : q.canvas->textos) vezes += x.texto == "24,00";
  EXPECT_EQ(vezes, 1) << "the box's own price only";
}

TEST(EixosPintura, VolumeComUnidade) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(60);
  t.Visao(20, 60);
  const Quadro q = Pinta(t, 480, 320);
  bool comUnidade = false;
  for (const auto& x : q.canvas->textos) comUnidade |= x.texto.ends_with(" mil");
  EXPECT_TRUE(comUnidade);
}

// With hundreds of bars a bar is a pixel or two wide: the volume area shows
// the volume's colour, not the bars' outlines.
TEST(EixosPintura, VolumeDeMuitasBarrasSemContornos) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(800);
  t.Visao(1, 800, true);
  const Quadro q = Pinta(t, 480, 320);
  const int y0 = q.canvas->LinhaPixel(9), y1 = q.canvas->LinhaPixel(1);
  const int x0 = q.canvas->ColunaPixel(1), x1 = q.canvas->ColunaPixel(99);
  int pretos = 0, verdes = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const uint32_t cor = q.imagem.pixel(x, y) & 0xFFFFFFu;
      pretos += cor == 0x000000u;
      verdes += cor == 0x00C000u;
    }
  EXPECT_GT(verdes, 0);
  EXPECT_LT(pretos, verdes / 20) << pretos << " black, " << verdes << " green";
}

}  // namespace
}  // namespace qv
