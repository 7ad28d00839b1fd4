// Whole paints with the trend studies on, into a QImage, compared pixel by
// pixel with stored pictures (tests/chart/golden/estudos_*.png).
//
// QUORVEX_REGENERA_GOLDEN=1 rewrites the stored pictures from this run;
// otherwise a missing or differing picture fails and this run's picture is
// written under the build folder for review.
#include "chart/escala/escala_preco.h"
#include "chart/pintura/contexto_pintura.h"
#include "indicadores/estudo_hilo.h"
#include "chart/pintura/estudos_tendencia.h"
#include "imagem_teste.h"
#include "pintura_teste.h"
#include "platform/canvas_qt.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace qv {
namespace {

using teste::JanelaTeste;

using teste::ComparaComGuardada;
using teste::Pinta;
using teste::Quadro;
using teste::Rgb;
constexpr int kLargura = teste::kLarguraImagem, kAltura = teste::kAlturaImagem;

// A daily chart of 60 bars showing bars 21 to 60, candles, no volume, with
// the trend studies' own state.
struct Cena {
  JanelaTeste t;
  EstadoEstudosTendencia estado;
  Cena() {
    t.j.grafico.serie = teste::SerieDiaria(60);
    t.Visao(20, 60);
    t.j.controles.optGraf = TipoGrafico::Candle;
    t.j.controles.cboVolume = SerieVolume::SemVolume;
    t.j.estudosTendencia = &estado;
  }
  void Ajuste(const std::string& secao, const std::string& chave, const std::string& valor) {
    t.config[JanelaTeste::Chave("Quorvex", secao, chave)] = valor;
  }
};

const std::pair<const char*, std::function<void(Cena&)>> kCenas[] = {
    {"estudos_medias",
     [](Cena& c) {
       c.t.j.menus.mnuMA[1] = c.t.j.menus.mnuMA[2] = c.t.j.menus.mnuME[1] = true;
       c.estado.PMM[1] = 5, c.estado.PMM[2] = 12, c.estado.PMME[1] = 8;
       c.Ajuste("CorMMs", "Média Móvel Simples 1", "Azul");
       c.Ajuste("CorMMs", "Média Móvel Simples 2", "Vermelho");
       c.Ajuste("EspessuraMMs", "Média Móvel Simples 2", "2");
       c.Ajuste("CorMMs", "Média Móvel Exponencial 1", "Verde");
       c.Ajuste("EstiloMMs", "Média Móvel Exponencial 1", "2");
     }},
    {"estudos_envelopes",
     [](Cena& c) {
       c.t.j.menus.mnuEnvMM = {true, true};
       c.estado.PMM[1] = 10, c.estado.PMME[1] = 10, c.estado.Envelopes = 5;
       c.Ajuste("CorMMs", "Média Móvel Simples 1", "Roxo");
       c.Ajuste("CorMMs", "Média Móvel Exponencial 1", "Laranja-escuro");
       c.t.j.menus.mnuCiclo = true;
       c.estado.CicloMMe[1] = 3;  // the exponential bands drawn three bars to the left
     }},
    {"estudos_sar",
     [](Cena& c) {
       c.t.j.menus.mnuEstudos[9] = true;
       c.Ajuste("Pref", "ParabolicoAFs", "0,02");
       c.Ajuste("Pref", "ParabolicoAFm", "0,2");
     }},
    {"estudos_hilo_escuro",
     [](Cena& c) {
       c.t.j.menus.mnuEstudos[10] = true;
       c.t.j.menus.mnuFundoPreto = true;
       c.Ajuste("Pref", "HiLoP", "4");
     }},
    {"estudos_didi",
     [](Cena& c) {
       c.t.j.menus.mnuDidi[0] = true;
       c.t.j.menus.mnuMA[1] = c.t.j.menus.mnuMA[2] = c.t.j.menus.mnuMA[3] = true;
       // Short periods, so that the view holds buy and sell needles.
       c.estado.PMM[1] = 1, c.estado.PMM[2] = 2, c.estado.PMM[3] = 3;
       c.Ajuste("CorMMs", "Média Móvel Simples 1", "Azul");
       c.Ajuste("CorMMs", "Média Móvel Simples 2", "Vermelho");
       c.Ajuste("CorMMs", "Média Móvel Simples 3", "Roxo");
     }},
};

TEST(EstudosImagem, CenasIguaisAsGuardadas) {
  for (const auto& [nome, monta] : kCenas) {
    SCOPED_TRACE(nome);
    Cena c;
    monta(c);
    const Quadro q = Pinta(c.t);
    ComparaComGuardada(nome, q.imagem);
  }
}

// The live quote rewrites the newest close between two paints of one
// window: the averages it keeps are brought up to date, and the second paint
// is the paint of a window that never saw the old close, pixel for pixel and
// in the last values it leaves for the legends.
TEST(EstudosImagem, MediasAposCotacaoNovaComoNumaJanelaNova) {
  const auto novaCotacao = [](Cena& c) {
    SerieBarras& s = c.t.j.grafico.serie;
    const auto n = static_cast<size_t>(s.n());
    s.AlteraFechs()[n] = s.Fech(static_cast<int>(n)) * 0.97;
    s.AlteraMinimos()[n] = std::min(s.Min(static_cast<int>(n)), s.Fech(static_cast<int>(n)));
  };
  for (size_t k : {0, 1}) {
    SCOPED_TRACE(kCenas[k].first);
    Cena viva, nova;
    kCenas[k].second(viva);
    kCenas[k].second(nova);
    const Quadro antes = Pinta(viva.t);
    novaCotacao(viva);
    const Quadro depois = Pinta(viva.t);
    novaCotacao(nova);
    const Quadro daNova = Pinta(nova.t);
    EXPECT_NE(antes.imagem, depois.imagem) << "the new close must move the averages for the test to mean something";
    EXPECT_EQ(depois.imagem, daNova.imagem);
    const auto& rv = viva.t.j.resultados;
    const auto& rn = nova.t.j.resultados;
    EXPECT_EQ(std::memcmp(rv.UltMMS.data(), rn.UltMMS.data(), sizeof(rv.UltMMS)), 0);
    EXPECT_EQ(std::memcmp(rv.UltMME.data(), rn.UltMME.data(), sizeof(rv.UltMME)), 0);
  }
}

// Pixels whose meaning is known, so that a stored picture regenerated from
// broken code is caught too: the middle of each HiLo step is in the line's
// colour, red while sold and cyan while bought on the dark theme.
TEST(EstudosImagem, DegrausDoHiLoNasCores) {
  Cena c;
  kCenas[3].second(c);
  const Quadro q = Pinta(c.t);
  const SerieBarras& s = c.t.j.grafico.serie;
  const size_t tam = static_cast<size_t>(s.n()) + 1;
  std::vector<double> ah(tam), al(tam);
  std::vector<EstadoHiLo> estado(tam);
  ASSERT_TRUE(
      CalculaHiLo(s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs(), 20, {4, 1, 0}, false, {ah, al, estado, {}, {}}));
  const VisaoGrafico& v = c.t.j.grafico.visao;
  const EscalaPreco escala = EscalaDaVisao(v, false, 1);
  const double w = 100.0 / v.Dias;
  int vistos = 0;
  for (int i = 21; i <= 60; ++i) {
    const bool vendido = estado[i] == EstadoHiLo::Vendido;
    const double y = PrecoParaY(vendido ? ah[i] : al[i], escala);
    const QRgb cor = q.imagem.pixel(q.canvas->ColunaPixel((i - 20 - 0.5) * w), q.canvas->LinhaPixel(y)) & 0xFFFFFFu;
    EXPECT_EQ(cor, vendido ? 0xFF0000u : 0x00FFFFu) << i;  // QRgb is 0xRRGGBB
    ++vistos;
  }
  EXPECT_EQ(vistos, 40);
}

}  // namespace
}  // namespace qv
