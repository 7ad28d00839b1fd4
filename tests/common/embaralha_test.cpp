#include "common/embaralha.h"
#include "common/gerador_rnd.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Texts whose scrambled form the tests below pin down and that a child
// process scrambles independently.
const std::vector<std::string> kAmostras = {"2537", "105432", "V3.3.00", "0,25", "PETR4 'x\"y'",
                                            " ", "~ !"};

TEST(GeradorRnd, SequenciaDoRunTimeOriginal) {
  // The first draws of a program that never seeds, and Rnd(-1), as the old
  // run time gives them.
  GeradorRnd g;
  EXPECT_FLOAT_EQ(g.Sorteia(), 0.7055475f);
  EXPECT_FLOAT_EQ(g.Sorteia(), 0.5334240f);
  EXPECT_FLOAT_EQ(g.Sorteia(1.5f), 0.5795186f);
  EXPECT_FLOAT_EQ(g.Sorteia(0.0f), 0.5795186f);  // zero repeats the last draw
  EXPECT_FLOAT_EQ(g.Sorteia(-1.0f), 0.2240070f);
  EXPECT_FLOAT_EQ(GeradorRnd().Sorteia(-1.0f), 0.2240070f);  // a reset forgets the past

  // Randomize puts the folded high word of the double in bits 8-23:
  // 172.0 = 0x4065800000000000 -> (0x8000 ^ 0x4065) << 8, low byte kept.
  const uint32_t antes = g.Estado();
  g.Randomiza(172.0);
  EXPECT_EQ(g.Estado(), 0xC06500u | (antes & 0xFF));
  for (int i = 0; i < 1000; ++i) {
    const float u = g.Sorteia();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
  }
}

TEST(Embaralha, CalculaSementeDobraOTexto) {
  ParametrosEmbaralha p;
  p.passoA = 1;
  p.limiteA = 24;
  p.passoB = 2;
  p.limiteB = 24;
  // "1" (49): A = B = 0, so it cancels; "2" (50): (50 << 1) ^ (50 << 2).
  EXPECT_EQ(CalculaSemente("12", p), 100 ^ 200);
  EXPECT_EQ(CalculaSemente("", p), 0);
  // Any text stays a non-negative 32-bit number within the bounds rule.
  EXPECT_GE(CalculaSemente(std::string(500, '\xFF'), ParametrosEmbaralha{}), 0);
}

TEST(Embaralha, IdaEVolta) {
  teste::PastaTemporaria pasta;  // the settings read at first use
  std::string todos;
  for (int c = 32; c <= 126; ++c) todos.push_back(static_cast<char>(c));
  const std::vector<std::string> textos = {"0", "2537", "105432", "-12,50", "V3.3.00", todos,
                                           todos + todos + todos, std::string(40000, 'z')};
  for (const auto& t : textos) {
    const std::string e = Embaralha(t);
    EXPECT_EQ(e.size(), t.size());
    for (char c : e) {
      EXPECT_GE(c, 32);
      EXPECT_LE(c, 126);
    }
    EXPECT_EQ(Desembaralha(e), t) << t.substr(0, 40);
  }
  EXPECT_NE(Embaralha(todos), todos);
}

TEST(Embaralha, ResultadoFixo) {
  // The stored quote columns depend on these exact outputs.
  teste::PastaTemporaria pasta;
  const std::vector<std::string> esperados = {" |SL", "~wUIvP", "DzNHqN1",   "}sRJ",
                                              ">-tgw>(3Xsu", "m",     "lgA"};
  for (size_t i = 0; i < kAmostras.size(); ++i) {
    EXPECT_EQ(Embaralha(kAmostras[i]), esperados[i]) << kAmostras[i];
    EXPECT_EQ(Embaralha(kAmostras[i]), Embaralha(kAmostras[i]));
  }
  // The first printable character always takes the same shift.
  EXPECT_EQ(Embaralha("5")[0], Embaralha("5xyz")[0]);
  EXPECT_EQ(Embaralha("5").size(), 1u);
}

QV_PROCESSO_FILHO(embaralhador) {
  std::string saida;
  for (const auto& t : kAmostras) saida += Embaralha(t) + "\n";
  teste::GravaArquivo(args.at(0), saida);
  return 0;
}

TEST(Embaralha, OutroProcessoDaOMesmoResultado) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("embaralhados.txt");
  ASSERT_EQ(teste::EsperaFilho(teste::IniciaFilho("embaralhador", {arquivo})), 0);
  std::string esperado;
  for (const auto& t : kAmostras) esperado += Embaralha(t) + "\n";
  EXPECT_EQ(teste::LeArquivo(arquivo), esperado);
}

TEST(Embaralha, CaracteresForaDaFaixaSaemSemSorteio) {
  teste::PastaTemporaria pasta;  // the settings read at first use
  // Dropped characters take no draw: the rest scrambles as if they were
  // never there.
  EXPECT_EQ(Embaralha("12\n3ã4\t"), Embaralha("1234"));
  EXPECT_EQ(Desembaralha(Embaralha("12\r\n34")), "1234");
  const std::string e = Embaralha("1234");
  EXPECT_EQ(Desembaralha(e.substr(0, 2) + "\x7F\xC3\xA7" + e.substr(2)), "1234");
  // A character the code page lacks counts as "?", which is printable.
  EXPECT_EQ(Embaralha("日"), Embaralha("?"));
}

TEST(Embaralha, VazioDaZero) {
  teste::PastaTemporaria pasta;  // the settings read at first use
  EXPECT_EQ(Embaralha(""), "");
  EXPECT_EQ(Embaralha("\r\n"), "");
  EXPECT_EQ(Desembaralha(""), "0");
  EXPECT_EQ(Desembaralha("\t\nãé"), "0");
}

TEST(Embaralha, ParametrosDaConfiguracao) {
  teste::PastaTemporaria pasta;
  EXPECT_EQ(ConfigEmbaralha(), ParametrosEmbaralha{});

  ASSERT_TRUE(GravaConfig("Quorvex", "Codigos", "SementeEmbaralha", "1234, 5,20,2,11"));
  const ParametrosEmbaralha lidos = ConfigEmbaralha();
  EXPECT_EQ(lidos, (ParametrosEmbaralha{1234, 5, 20, 2, 11}));
  const std::string e = Embaralha("105432", lidos);
  EXPECT_NE(e, Embaralha("105432", ParametrosEmbaralha{}));
  EXPECT_EQ(Desembaralha(e, lidos), "105432");

  for (const char* invalido : {"1234,5,25,2,11", "40000,5,20,2,11", "1234,5,20,2", "1234,5,0,2,11",
                               "1234,-1,20,2,11", "x", "1234,5,20,2,11,9", ""}) {
    ASSERT_TRUE(GravaConfig("Quorvex", "Codigos", "SementeEmbaralha", invalido));
    EXPECT_EQ(ConfigEmbaralha(), ParametrosEmbaralha{}) << invalido;
  }
}

}  // namespace
}  // namespace qv
