// The automatic analysis over a chart, with the real driver, figures and
// drawn-object layer: what it draws, what it leaves of the user's drawings
// and what it writes to the settings.
#include "drawing/marcas_desenho.h"
#include "drawing/camada_analise.h"
#include "chart/pintura/parametros_estrategia.h"
#include "drawing/lista_objetos.h"
#include "drawing/pintura_objetos.h"
#include "studies/auto_analise.h"
#include "studies/auto_figuras_janela.h"

#include "desenhos_usuario.h"
#include "pintura_auto.h"
#include "serie_auto.h"
#include "support/pasta_temporaria.h"
#include "common/servico_acoes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include "support/relogio_teste.h"

namespace qv {
namespace {

TEST(AnaliseAutomaticaCompleta, DesenhosDoUsuarioFicamComoEstavam) {
  teste::PastaTemporaria pasta;
  const ListasObjetos guardados = teste::GuardaDesenhosDoUsuario(
      "PETR4", {{TipoObjeto::Reta, ListaObjeto::Retas, {120.5f, "01/05/23", 30}, {180.5f, "30/06/23", 33}},
                {TipoObjeto::Fibo, ListaObjeto::Fibo, {150.5f, "31/05/23", 28}, {200.5f, "20/07/23", 34}},
                {TipoObjeto::Texto, ListaObjeto::Texto, {160.5f, "10/06/23", 31}, {}, "minha análise"}});

  teste::PinturaAuto p(teste::SerieAleatoria(400), 100, 400);
  p.j.grafico.tagTicker = "PETR4";
  p.j.grafico.objetos = guardados;
  p.j.menus.mnuEstudos[0] = true;
  p.dados.ConfigAnal = "A111TT";  // every option on
  p.config["FiboPercs|1-1"] = "1";
  p.config["AutoAnal_TRI|1"] = "2";
  FabricaCamadaDesenhos fabrica;
  Registro servicos;
  servicos.Registra<FabricaCamadaAuto>(fabrica);
  FigurasDaJanela figuras(servicos);
  for (int pintura = 0; pintura < 3; ++pintura) {
    const ResultadoAnalise r = AutoAnalise(*p.c, p.dados, figuras);
    ASSERT_TRUE(r.fibonacci);
    PintaObjetosPreco(*p.c, p.j.grafico.objetosAnalise, MarcasDesenho{});
  }

  // The analysis' Fibonacci, mirror and fans are in its own layer...
  const ListasObjetos& camada = p.j.grafico.objetosAnalise;
  ASSERT_EQ(camada.fibo.size(), 2u);
  EXPECT_TRUE(LeRegistro(camada.fibo[1], ListaObjeto::Fibo).registro);
  EXPECT_GT(camada.retas.size(), 4u);
  // ...and the user's drawings, in the window and in the store, are as they
  // were after three runs.
  teste::EsperaMesmosDesenhos(p.j.grafico.objetos, guardados);
  teste::EsperaMesmosDesenhos(ArmazemObjetos::Le("PETR4"), guardados);
}

TEST(AnaliseAutomaticaCompleta, FigurasNoPainelENadaGravadoNaPintura) {
  teste::PinturaAuto p(teste::SerieAleatoria(600), 1, 600);
  p.j.grafico.tagTicker = "PETR4";
  p.j.menus.mnuEstudos[0] = true;
  p.dados.ConfigAnal = "A110TT";
  // The staff account's chart records its triangle levels, after the paint.
  p.config["Codigos|Equipe"] = "77";
  Sessao sessao;
  sessao.Log_Codigo = "77";
  sessao.NumJanela = 1;
  p.j.sessao = &sessao;
  ServicoAcoes acoes;
  p.j.acoes = &acoes;
  p.c = std::make_unique<ContextoPintura>(p.j, p.P);
  p.c->W = 100.0 / p.j.grafico.visao.Dias;
  FabricaCamadaDesenhos fabrica;
  Registro servicos;
  servicos.Registra<FabricaCamadaAuto>(fabrica);
  FigurasDaJanela figuras(servicos);
  AutoAnalise(*p.c, p.dados, figuras);
  const std::string desenhado = p.P.Texto();
  ASSERT_NE(desenhado.find("TRI ("), std::string::npos) << "nenhum triângulo na série de teste";
  EXPECT_EQ(p.gravacoes, 0) << "nada é gravado durante a pintura";
  acoes.ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
  int niveis = 0;
  for (const auto& [chave, valor] : p.config) niveis += valor.rfind("PETR4:1-TRI (", 0) == 0;
  EXPECT_GT(niveis, 0);
  // A second paint of the same chart writes nothing new.
  const int antes = p.gravacoes;
  p.P.ApagaChamadas();
  AutoAnalise(*p.c, p.dados, figuras);
  acoes.ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
  EXPECT_EQ(p.gravacoes, antes);
}

// The triangle signals as a strategy of one side keeps them, each with the
// bar it is dated at.
struct SinaisGravados : RegistroSinaisTriangulo {
  int CV = 0;
  std::vector<std::pair<int, std::string>>* destino = nullptr;
  void Compra(int barra, bool& comprado, bool& vendido, double preco) override {
    destino->push_back({barra, "C" + std::to_string(barra) + "@" + std::to_string(preco)});
    if (CV == 0) comprado = true;
    else vendido = false;
  }
  void Venda(int barra, bool& comprado, bool& vendido, double preco) override {
    destino->push_back({barra, "V" + std::to_string(barra) + "@" + std::to_string(preco)});
    if (CV == 0) comprado = false;
    else vendido = true;
  }
  void Zera(int barra, bool& comprado, bool& vendido) override {
    destino->push_back({barra, "Z" + std::to_string(barra)});
    comprado = vendido = false;
  }
};

struct FigurasComSinaisGravados : FigurasDaJanela {
  using FigurasDaJanela::FigurasDaJanela;
  int CV = 0;
  std::vector<std::pair<int, std::string>> sinais;
  std::unique_ptr<RegistroSinaisTriangulo> Registro(ContextoPintura&) override {
    auto r = std::make_unique<SinaisGravados>();
    r->CV = CV;
    r->destino = &sinais;
    return r;
  }
};

// The triangle signals of an analyst's chart whose strategy trades the
// triangles on side CV; `prepara` sets the window up further.
std::vector<std::pair<int, std::string>> SinaisDaAnalise(
    const SerieBarras& serie, int CV, const std::function<void(teste::PinturaAuto&)>& prepara = {}) {
  Sessao sessao;
  sessao.Log_Codigo = "77";
  teste::PinturaAuto p(serie, 1, serie.n());
  p.j.grafico.tagTicker = "PETR4";
  p.j.menus.mnuEstudos[0] = true;
  p.dados.ConfigAnal = "A000TT";
  p.config["Codigos|Analistas"] = "12; 77";
  p.j.sessao = &sessao;
  ParametrosDe(p.j.partes).Strat = true;
  ParametrosDe(p.j.partes).CV = CV;
  ServicoAcoes acoes;
  p.j.acoes = &acoes;
  p.c = std::make_unique<ContextoPintura>(p.j, p.P);
  p.c->W = 100.0 / p.j.grafico.visao.Dias;
  if (prepara) prepara(p);
  FabricaCamadaDesenhos fabrica;
  Registro servicos;
  servicos.Registra<FabricaCamadaAuto>(fabrica);
  FigurasComSinaisGravados f(servicos);
  f.estrategiaUsaTriangulos = true;
  f.CV = CV;
  AutoAnalise(*p.c, p.dados, f);
  acoes.ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
  return f.sinais;
}

TEST(AnaliseAutomaticaCompleta, SinaisDosTriangulosSemOlharAFrente) {
  // For every bar t, the signals dated up to t are the same whether the
  // series ends at t or goes on.
  auto sinais = [](const SerieBarras& serie, int CV) { return SinaisDaAnalise(serie, CV); };
  auto ate = [](const std::vector<std::pair<int, std::string>>& v, int t) {
    std::vector<std::string> r;
    for (const auto& [barra, texto] : v)
      if (barra <= t) r.push_back(texto);
    return r;
  };
  // Series whose triangles are broken upwards (CV 0) and downwards (CV 1).
  for (const auto& [CV, semente] : {std::pair{0, 3u}, std::pair{1, 5u}}) {
    const SerieBarras s = teste::SerieAleatoria(420, semente);
    const auto inteira = sinais(s, CV);
    size_t entradas = 0;
    for (const auto& [barra, texto] : inteira) entradas += texto[0] == (CV == 0 ? 'C' : 'V');
    EXPECT_GT(entradas, 0u) << "CV " << CV << ": a série de teste não rompe nenhum triângulo";
    for (int t = 60; t <= s.n(); ++t)
      ASSERT_EQ(ate(sinais(teste::Corta(s, t), CV), t), ate(inteira, t)) << "CV " << CV << " t " << t;
  }
}

TEST(AnaliseAutomaticaCompleta, SinalJaEnviadoPelaJanelaValeNoTriangulo) {
  // A sell the window's signal execution already sent at a bar where the
  // triangle pass would buy is registered as that sell.
  const SerieBarras s = teste::SerieAleatoria(420, 3);
  const auto livres = SinaisDaAnalise(s, 0);
  int entrada = 0;
  for (const auto& [barra, texto] : livres)
    if (texto[0] == 'C') {
      entrada = barra;
      break;
    }
  ASSERT_GT(entrada, 0) << "a série de teste não rompe nenhum triângulo";
  const auto comEnvio = SinaisDaAnalise(s, 0, [&](teste::PinturaAuto& p) {
    GuardasDe(p.j.partes)->DefineSentidoEnviado(entrada, 'V');
  });
  std::vector<std::string> naEntrada;
  for (const auto& [barra, texto] : comEnvio)
    if (barra == entrada) naEntrada.push_back(texto);
  const std::string venda = "V" + std::to_string(entrada) + "@" + std::to_string(0.0);
  EXPECT_NE(std::find(naEntrada.begin(), naEntrada.end(), venda), naEntrada.end());
  for (const std::string& t : naEntrada) EXPECT_NE(t[0], 'C') << t;
}

}  // namespace
}  // namespace qv
