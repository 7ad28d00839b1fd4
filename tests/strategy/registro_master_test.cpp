// The master robot's signal record: its seven fields, the key per window
// and study, and what "_A" and "_B" hold after a paint's records.
#include "platform/aplicacao.h"
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "chart/janela/parte_janela.h"
#include "chart/carga/limpa_barras.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura_teste.h"
#include "platform/canvas_qt.h"
#include "platform/numeros.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "strategy/registro_sinais.h"
#include "studies/estudos_do_painel.h"
#include "studies/texto_estudo_painel.h"

namespace qv {
namespace {

TEST(RegistroMaster, CamposDoRegistro) {
  struct Caso {
    const char* tipo;
    const char* titulo;
    bool nova, entr, ultima;
    double preco;
    const char* data;
    const char* registro;
  };
  for (const Caso& k : std::vector<Caso>{
           {"C", "PETR4 (D) - PETROBRAS PN - Quorvex", false, false, true, 25.5, "05/03/25",
            "C;PETR4.D;MACD[12_26_9];Falso.Falso;N;2550;202503050000"},
           {"V", "WINJ25 (5) - IBOVESPA 16/04/25 (BMF) - Quorvex", true, false, false, 12.34, "05/03/25 10:35",
            "V;WINJ25.5;MACD[12_26_9];Verdadeiro.Falso;I;1234;202503051035"},
           {"Z", "SEMPARENTESE", true, true, false, 0.5, "", "Z;SEMPARENTESE;MACD[12_26_9];Verdadeiro.Verdadeiro;I;50;000000000000"},
       }) {
    EXPECT_EQ(RegistroSinalMaster(k.tipo, k.titulo, "MACD[12_26_9]", k.nova, k.entr, k.ultima, k.preco, k.data),
              k.registro);
  }
}

TEST(RegistroMaster, ChavesEHistoricoDeUmaPintura) {
  EXPECT_EQ(ChaveSinalRobo(7, 3, 'A'), "G007_3_A");
  EXPECT_EQ(ChaveSinalRobo(12, 0, 'B'), "G012_0_B");
  // The day's first record: "_B" gets the empty "_A".
  RegistrosMaster r = AplicaRegistrosMaster({}, {"r1"});
  EXPECT_EQ(r.a, "r1");
  EXPECT_EQ(r.b, "");
  // The same record again leaves "_B" as it was.
  r = AplicaRegistrosMaster({"r1", "r0"}, {"r1"});
  EXPECT_EQ(r.b, "r0");
  // Several records in one paint: the last and the one it pushed.
  r = AplicaRegistrosMaster({"r0", "x"}, {"r1", "r2", "r2"});
  EXPECT_EQ(r.a, "r2");
  EXPECT_EQ(r.b, "r1");
}

// A MACD pane over intraday bars, painted through the chart's paint road
// with the strategy's registration; the paint's records reach the settings
// once its actions run.
struct JanelaComMACD {
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;

  JanelaComMACD() {
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    t.j.passos = PassosDasPartes(estudos);
    t.j.grafico.serie = teste::SerieIntraday(8, 20);
    // A wave the MACD line crosses its signal line on, a close per bar.
    for (int k = 1; k <= t.j.grafico.serie.n(); ++k) {
      const double fech = std::round((20 + 3 * std::sin(k * 0.15) + 0.4 * std::sin(k * 0.8)) * 100) / 100;
      t.j.grafico.serie.AlteraFechs()[static_cast<size_t>(k)] = fech;
    }
    t.Visao(40, t.j.grafico.serie.n());
    t.j.controles.cboVolume = SerieVolume::SemVolume;
    EstudoPainel e;
    e.nome = "MACD";
    e.var = {12, 26, 9, 0};
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(0), ChaveEstudoPainel(t.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[0] = true;
  }
  // Paints, runs the paint's actions and gives "_A" and "_B" of pane 0.
  RegistrosMaster Pinta() {
    QImage painel(320, 100, QImage::Format_RGB32), preco(320, 240, QImage::Format_RGB32);
    CanvasQt P2(&painel), P(&preco);
    t.j.P2 = {&P2, nullptr, nullptr};
    EXPECT_TRUE(DisplayGrap(t.j, P).pintou);
    t.j.P2 = {};
    t.acoes.Executa(*t.j.relogio);
    const auto le = [&](char k) {
      return t.config[teste::JanelaTeste::Chave("ZivovoVeduv", HojeAMD(*t.j.relogio),
                                                ChaveSinalRobo(t.j.grafico.valores.janela, 0, k))];
    };
    return {le('A'), le('B')};
  }
};

std::vector<std::string> Campos(const std::string& registro) {
  std::vector<std::string> campos;
  std::stringstream s(registro);
  for (std::string campo; std::getline(s, campo, ';');) campos.push_back(campo);
  return campos;
}

// The bar a record names by its stamp, worked out here from the bar's own
// date and time; 0 for none.
int BarraDoCarimbo(const SerieBarras& serie, const std::string& carimbo) {
  for (int k = 1; k <= serie.n(); ++k) {
    const DataBarra d = serie.DataDe(k);
    const std::string esperado = "20" + std::to_string(d.dia % 1000000) + (d.hora < 100000 ? "0" : "") +
                                 std::to_string(d.hora / 100);
    if (carimbo == esperado) return k;
  }
  return 0;
}

TEST(RegistroMaster, CadaRegistroDaPinturaLevaODiaEAHoraDaBarraDoSeuPreco) {
  JanelaComMACD w;
  const SerieBarras& serie = w.t.j.grafico.serie;
  const auto confere = [&](const std::string& registro) {
    SCOPED_TRACE(registro);
    const std::vector<std::string> campos = Campos(registro);
    ASSERT_EQ(campos.size(), 7u);
    const int barra = BarraDoCarimbo(serie, campos[6]);
    ASSERT_GE(barra, 1);
    EXPECT_EQ(campos[5], TextoNumero(serie.Fech(barra) * 100));
    EXPECT_EQ(campos[4], barra == serie.n() ? "N" : "I");
  };
  const RegistrosMaster primeira = w.Pinta();
  confere(primeira.a);
  confere(primeira.b);
  // A repaint of the same bars leaves the same records.
  const RegistrosMaster segunda = w.Pinta();
  EXPECT_EQ(segunda.a, primeira.a);
  EXPECT_EQ(segunda.b, primeira.b);
  // Bars whose times move between paints are stamped with their new times.
  SerieBarras movida;
  for (int k = 1; k <= serie.n(); ++k) {
    Barra b = serie.Le(k);
    b.data.hora += 500;  // five minutes later
    movida.Acrescenta(b);
  }
  w.t.j.grafico.serie = movida;
  const RegistrosMaster terceira = w.Pinta();
  confere(terceira.a);
  EXPECT_NE(terceira.a, primeira.a);
}

}  // namespace
}  // namespace qv
