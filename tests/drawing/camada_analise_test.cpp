#include "drawing/camada_analise.h"

#include "drawing/lista_objetos.h"
#include "drawing/registro_objeto.h"
#include "desenhos_usuario.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CamadaAnalise, FiboComEspelhoELequeSoNaCamada) {
  teste::PastaTemporaria pasta;
  // The user's drawings of PETR4: a trend line and a mirrored Fibonacci.
  const ListasObjetos guardados = teste::GuardaDesenhosDoUsuario(
      "PETR4", {{TipoObjeto::Reta, ListaObjeto::Retas, {3.5f, "03/01/20", 12}, {9.5f, "09/01/20", 14}},
                {TipoObjeto::Fibo, ListaObjeto::Fibo, {2.5f, "02/01/20", 10}, {8.5f, "08/01/20", 20}, "", 'C'}});
  FerramentaAtiva& ferramentas = FerramentasDaJanela(1);
  const FerramentaAtiva ferramentasAntes = ferramentas;

  ListasObjetos camadaListas;
  CamadaAnalise camada(camadaListas, {});
  camada.Limpa();
  // Two accepted windows in one run, every option on.
  camada.SubstituiFibo({"01/01/20", 10}, {"05/01/20", 20});
  camada.Espelha(true);
  camada.Leque(false);
  camada.SubstituiFibo({"10/01/20", 10}, {"15/01/20", 20});
  camada.Espelha(false);
  camada.Leque(true);

  // One Fibonacci object (the second window's, mirrored below), both
  // creation-order entries, and the rays of both fans.
  ASSERT_EQ(camadaListas.fibo.size(), 2u);
  const LeituraRegistro f = LeRegistro(camadaListas.fibo[1], ListaObjeto::Fibo);
  ASSERT_TRUE(f.registro) << f.erro;
  EXPECT_EQ(f.registro->a.data, "10/01/20");
  EXPECT_EQ(f.registro->b.data, "15/01/20");
  EXPECT_EQ(f.registro->espelho, 'B');
  EXPECT_EQ(f.registro->rotulo, "DIÁ");
  EXPECT_EQ(camadaListas.ult, (std::vector<std::string>{"_", "Fibo0001", "Linh0001", "Linh0002", "Linh0003",
                                                        "Fibo0001", "Linh0004", "Linh0005", "Linh0006",
                                                        "Linh0007", "Linh0008", "Linh0009", "Linh0010"}));
  EXPECT_TRUE(camada.TemFibo());
  camada.ApagaFibo();
  EXPECT_FALSE(camada.TemFibo());
  EXPECT_GT(camadaListas.retas.size(), 3u);  // the fans stay

  // The user's drawings, in the store and in the window's own tool state,
  // are as they were.
  teste::EsperaMesmosDesenhos(ArmazemObjetos::Le("PETR4"), guardados);
  EXPECT_EQ(ferramentas.espelhoCima, ferramentasAntes.espelhoCima);
  EXPECT_EQ(ferramentas.espelhoBaixo, ferramentasAntes.espelhoBaixo);
  EXPECT_EQ(ferramentas.IndFibo, ferramentasAntes.IndFibo);
}

TEST(CamadaAnalise, EscalaLogGuardaValoresDaEscala) {
  ListasObjetos l;
  FormaCamadaAnalise forma;
  forma.log = true;
  forma.periodo = "Intraday";
  CamadaAnalise camada(l, forma);
  camada.SubstituiFibo({"01/01/20", 10}, {"05/01/20", 20});
  const LeituraRegistro f = LeRegistro(l.fibo[1], ListaObjeto::Fibo);
  ASSERT_TRUE(f.registro) << f.erro;
  EXPECT_EQ(f.registro->marcaLog, '1');
  EXPECT_EQ(f.registro->rotulo, "INT");
  EXPECT_NEAR(f.registro->a.preco, std::log(10.0), 1e-9);
  EXPECT_NEAR(f.registro->b.preco, std::log(20.0), 1e-9);
}

}  // namespace
}  // namespace qv
