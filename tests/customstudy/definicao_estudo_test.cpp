/*
 * Checks the path of a study definition between its "@item@value@" text, the DefinicaoEstudo
 * struct and the .esp file that holds the text as Base64. Reading gives either a definition or an
 * error text, so the refusal tests look for both signs. Fixed examples pin the grammar, and random
 * definitions then go through writing, reading and writing again. The file tests use a temporary
 * folder and expect a refused save to leave the earlier file as it was. The last test covers how a
 * typed study name becomes a path in the layout folder.
 */
#include "customstudy/editor/definicao_estudo.h"

#include "common/base64.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace qv {
namespace {

// Items in the order the writer gives them, so the same text serves as input and as expected
// output. The rule has four fields split by "_"; the last is empty here because the operand is a
// line and not "Número".
constexpr std::string_view kExemplo =
    "@Graf@2@@Var1@14@@Linha1@:Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Vermelho:Estilo:0:Espessura:1@"
    "@SC@80@@SV@20@@Compra1@Linha 1_> (Maior)_Linha SC_@";

TEST(DefinicaoEstudo, ExemploLidoPorInteiroEEscritoIgual) {
  const LeituraDefinicao r = LeDefinicaoEstudo(kExemplo);
  ASSERT_TRUE(r.definicao) << r.erro;
  const DefinicaoEstudo& d = *r.definicao;
  EXPECT_EQ(d.Graf, "2");
  // Only Var1 is in the text; a variable without an item reads as 0, and the writer leaves such
  // zeros out again.
  EXPECT_EQ(d.Var, (std::array<int16_t, 4>{14, 0, 0, 0}));
  EXPECT_EQ(d.Linha[0], ":Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Vermelho:Estilo:0:Espessura:1");
  EXPECT_FALSE(d.Linha[1]);
  EXPECT_EQ(d.SC, "80");
  EXPECT_EQ(d.SV, "20");
  EXPECT_FALSE(d.LZ);
  EXPECT_FALSE(d.Escada);
  const ClausulaRegra& c1 = d.regras.C1();
  EXPECT_TRUE(c1.presente);
  EXPECT_EQ(c1.cboLinhas, "Linha 1");
  EXPECT_EQ(c1.cboOperador, "> (Maior)");
  EXPECT_EQ(c1.cboLinhasSCV, "Linha SC");
  // An empty fourth field gives 0 with an empty textoNum, so it stays distinct from a typed "0".
  EXPECT_EQ(c1.txtNum, 0);
  EXPECT_EQ(c1.textoNum, "");
  EXPECT_FALSE(d.regras.C2().presente);
  EXPECT_EQ(d.regras.C12, "");
  EXPECT_EQ(EscreveDefinicaoEstudo(d), kExemplo);
}

TEST(DefinicaoEstudo, TextosAceitos) {
  // An empty text is a study with nothing in it (the editor loads it as a
  // cleared window).
  const auto vazio = LeDefinicaoEstudo("");
  // Success with a default definition, which differs from a refusal, where definicao holds
  // nothing.
  ASSERT_TRUE(vazio.definicao);
  EXPECT_EQ(*vazio.definicao, DefinicaoEstudo{});

  // Both spellings of a second clause: the "-E" one gives the clause and "And".
  const auto ambas = LeDefinicaoEstudo(
      "@Graf@2@@Compra1@Linha 1_> (Maior)_Número_5@@Compra2-OU@Linha 2_< (Menor)_Número_7@"
      "@Compra2-E@Linha 3_= (Igual)_Número_9@@Indef2-OU@Linha 1_<> (Diferente)_Linha 2_@");
  ASSERT_TRUE(ambas.definicao) << ambas.erro;
  // The "-OU" item comes first and the "-E" item replaces it whole: line, operator and number (9,
  // not 7) all come from the later one.
  EXPECT_EQ(ambas.definicao->regras.C12, "And");
  EXPECT_EQ(ambas.definicao->regras.C2().cboLinhas, "Linha 3");
  EXPECT_EQ(ambas.definicao->regras.C2().txtNum, 9);
  EXPECT_EQ(ambas.definicao->regras.C1().txtNum, 5);
  EXPECT_EQ(ambas.definicao->regras.I12, "Or");
  // The reader keeps a second clause in its own slot even without a first. Moving it to the first
  // slot is done on writing.
  EXPECT_FALSE(ambas.definicao->regras.I1().presente);
  EXPECT_TRUE(ambas.definicao->regras.I2().presente);
  EXPECT_EQ(ambas.definicao->regras.V12, "");

  // Price pane, steps, a number that is no number, code over several lines,
  // the 16-bit limits.
  const auto preco = LeDefinicaoEstudo(
      "@Graf@P@@Var1@-32768@@Var4@32767@@Linha1@:Linha:A:Tipo:Função:Func:x = 1\r\ny = 2:Cor:Azul:Estilo:2:"
      "Espessura:1@@ESCADA@@Venda1@Linha 1_>= (Maior ou Igual)_Número_abc@");
  ASSERT_TRUE(preco.definicao) << preco.erro;
  EXPECT_EQ(preco.definicao->Graf, "P");
  EXPECT_EQ(preco.definicao->Var, (std::array<int16_t, 4>{-32768, 0, 0, 32767}));
  EXPECT_TRUE(preco.definicao->Escada);
  // Text that is no number is accepted as 0 and kept in textoNum. A real number beyond 16 bits,
  // such as 40000, is refused instead.
  EXPECT_EQ(preco.definicao->regras.V1().txtNum, 0);
  EXPECT_EQ(preco.definicao->regras.V1().textoNum, "abc");
  EXPECT_NE(preco.definicao->Linha[0]->find("x = 1\r\ny = 2"), std::string::npos);
}

TEST(DefinicaoEstudo, TextosRecusadosInteiros) {
  // The text is a std::string because the NUL case needs its explicit length of 27. Built from a
  // plain literal it would end at the NUL and test an unclosed value instead. The last case
  // exceeds the size limit by the five characters of "@LZ@" and the closing "@".
  const struct {
    const char* caso;
    std::string texto;
  } casos[] = {
      {"valor sem @ de fecho", "@Graf@2@@Var1@14"},
      {"marcador sem @ de fecho", "@Graf@2@@Var1"},
      {"fora de ordem", "@Graf@2@@Linha1@:Linha:L@@Var2@3@"},
      {"repetido", "@Graf@2@@Graf@P@"},
      {"segunda cláusula repetida", "@Compra2-E@a_b_c_@@Compra2-E@a_b_c_@"},
      {"marcador desconhecido", "@Graf@2@@Cor@Azul@"},
      {"texto antes do primeiro item", "x@Graf@2@"},
      {"texto entre itens", "@Graf@2@ @Var1@3@"},
      {"NUL", std::string("@Graf@2@@Linha1@:Linha:a\0b@", 27)},
      {"controle", "@Graf@2@@LZ@\x01@"},
      {"DEL", "@Graf@2@@LZ@\x7f@"},
      {"variável acima de 16 bits", "@Var1@32768@"},
      {"variável abaixo de 16 bits", "@Var2@-32769@"},
      {"variável com letras", "@Var1@x@"},
      {"variável decimal", "@Var1@1,5@"},
      {"variável vazia", "@Var3@@"},
      {"regra com dois campos", "@Compra1@Linha 1_> (Maior)_Linha SC@"},
      {"número da regra fora de 16 bits", "@Venda1@Linha 1_> (Maior)_Número_40000@"},
      {"grande demais", "@LZ@" + std::string(kTamanhoMaximoEsp, '1') + "@"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const LeituraDefinicao r = LeDefinicaoEstudo(c.texto);
    EXPECT_FALSE(r.definicao);
    EXPECT_FALSE(r.erro.empty());
  }
}

// A random definition as the editor could write it: accented names, code
// over several lines, every optional item on or off.
DefinicaoEstudo DefinicaoAleatoria(std::mt19937& g) {
  // Gives 0 to n - 1, so sorte(2) works as a coin toss and sorte(8) as a condition fails only on
  // 0.
  auto sorte = [&g](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  const char* nomes[] = {"Linha 1", "Média ç", "Função É", "Máx/Mín", "ZZ"};
  const char* codigos[] = {"MMS[Fe_A; Var1]", "If Fe_A > Ab_A Then\r\n  L = 1\r\nElse\r\n  L = -1\r\nEnd If",
                           "DVS[Ma_A; Var2] * 2,5", "Flecha = Fe_A", ""};
  const char* cores[] = {"Amarelo", "Azul", "Verde", "Vermelho", "Bordô", "Fúcsia", "Dourado"};
  const char* operadores[] = {"> (Maior)", ">= (Maior ou Igual)", "= (Igual)", "<= (Menor ou Igual)", "< (Menor)",
                              "<> (Diferente)"};
  const char* operandos[] = {"Linha 1", "Linha 4", "Linha SC", "Linha SV", "Linha Zero", "Número"};
  DefinicaoEstudo d;
  if (sorte(8)) d.Graf = sorte(2) ? "P" : "2";
  // Covers the whole 16-bit range: 0 becomes -32768 and 65535 becomes 32767.
  for (auto& v : d.Var)
    if (sorte(2)) v = static_cast<int16_t>(sorte(65536) - 32768);
  // The names and codes drawn here must stay free of "@" and ":", which separate items and line
  // fields; otherwise the validity check in the round trip would stop the test.
  for (size_t k = 0; k < 4; ++k)
    if (sorte(2))
      d.Linha[k] = std::string(":Linha:") + nomes[sorte(5)] + ":Tipo:" + (sorte(2) ? "Função" : "0_14_0") +
                   ":Func:" + codigos[sorte(5)] + ":Cor:" + cores[sorte(7)] + ":Estilo:" + std::to_string(sorte(5)) +
                   ":Espessura:" + std::to_string(1 + sorte(4));
  if (sorte(2)) d.SC = std::to_string(sorte(101));
  if (sorte(2)) d.SV = std::to_string(sorte(101));
  if (sorte(2)) d.LZ = sorte(2) ? "0" : "12,5";
  d.Escada = sorte(2);
  // The six clauses lie in pairs: 0 and 1 for C, 2 and 3 for V, 4 and 5 for I.
  for (size_t i = 0; i < 6; ++i) {
    if (!sorte(2)) continue;
    ClausulaRegra& c = d.regras.clausulas[i];
    c.presente = true;
    c.cboLinhas = "Linha " + std::to_string(1 + sorte(4));
    c.cboOperador = operadores[sorte(6)];
    c.cboLinhasSCV = operandos[sorte(6)];
    // The number and its text must agree, since the reader fills both from the same field and the
    // round trip compares whole definitions. For other operands both keep their defaults.
    if (c.cboLinhasSCV == "Número") {
      c.txtNum = static_cast<int16_t>(sorte(200) - 100);
      c.textoNum = std::to_string(c.txtNum);
    }
    // An odd index is the second clause of its pair, and the first was already decided in the
    // round before. After a swap the connector stays empty, because a single clause has nothing to
    // join and the writer would drop it.
    if (i % 2 == 1) {
      // The writer puts a lone second clause first: only pairs stay apart.
      if (!d.regras.clausulas[i - 1].presente) std::swap(d.regras.clausulas[i - 1], c);
      else (i == 1 ? d.regras.C12 : i == 3 ? d.regras.V12 : d.regras.I12) = sorte(2) ? "And" : "Or";
    }
  }
  return d;
}

TEST(DefinicaoEstudo, SegundaClausulaSozinhaGravadaComoPrimeira) {
  DefinicaoEstudo d;
  d.Graf = "2";
  // Values in field order: line, operator, operand, number, present, number text. Index 3 is the
  // second V clause, and its partner at index 2 stays absent.
  d.regras.clausulas[3] = {"Linha 2", "< (Menor)", "Linha SV", 0, true, ""};
  d.regras.V12 = "And";
  const std::string texto = EscreveDefinicaoEstudo(d);
  EXPECT_EQ(texto, "@Graf@2@@Venda1@Linha 2_< (Menor)_Linha SV_@");
  const auto lida = LeDefinicaoEstudo(texto);
  ASSERT_TRUE(lida.definicao);
  EXPECT_EQ(lida.definicao->regras.V1().cboLinhasSCV, "Linha SV");
  EXPECT_FALSE(lida.definicao->regras.V2().presente);
  EXPECT_EQ(lida.definicao->regras.V12, "");
  // A price-pane study without variables whose line 1 is on.
  DefinicaoEstudo p;
  p.Graf = "P";
  p.Linha[0] = ":Linha:Linha 1";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // shows that no variable item comes between Graf and Linha1.
  EXPECT_EQ(EscreveDefinicaoEstudo(p).rfind("@Graf@P@@Linha1@", 0), 0u);
}

TEST(DefinicaoEstudo, ArquivoIdaEVoltaByteAByte) {
  // The fixed seed makes a failure repeatable.
  std::mt19937 g(2025);
  int multiplosDe64 = 0;
  for (int i = 0; i < 400; ++i) {
    DefinicaoEstudo d = DefinicaoAleatoria(g);
    // Every tenth study is padded until its Base64 fills whole lines.
    if (i % 10 == 0) {
      // 48 bytes make 64 Base64 characters, one full line. The size is measured after the ANSI
      // conversion, as accented letters take more bytes in UTF-8. Each "y" adds one byte, so the
      // loop ends within 47 rounds.
      d.Linha[3] = ":Linha:x";
      while (TextoParaAnsi(EscreveDefinicaoEstudo(d)).size() % 48 != 0) *d.Linha[3] += "y";
    }
    ASSERT_EQ(MotivoDefinicaoInvalida(d), "");
    const std::string arquivo = ConteudoArquivoEsp(d);
    // A full line takes 66 bytes with its line break, so taking off 2 per 66 leaves the count of
    // Base64 characters. With two full lines, 132 - 2 * 2 = 128, a multiple of 64. A file lacking
    // the last break, 130 bytes, also gives 128 and so reaches the check below. An empty file must
    // be left out, as size() - 2 would wrap around.
    if ((arquivo.size() - 2 * (arquivo.size() / 66)) % 64 == 0 && !arquivo.empty()) {
      ++multiplosDe64;
      ASSERT_EQ(arquivo.substr(arquivo.size() - 2), "\r\n");
    }
    const LeituraDefinicao lida = LeConteudoArquivoEsp(arquivo);
    ASSERT_TRUE(lida.definicao) << lida.erro << "\n" << EscreveDefinicaoEstudo(d);
    ASSERT_EQ(*lida.definicao, d) << EscreveDefinicaoEstudo(d);
    // Writing the definition just read must give the same bytes, not merely an equal study.
    ASSERT_EQ(ConteudoArquivoEsp(*lida.definicao), arquivo);
  }
  // The padded studies alone are 40 of the 400; this guards against the full-line branch silently
  // going unused.
  EXPECT_GE(multiplosDe64, 40);
}

TEST(DefinicaoEstudo, ArquivosHostisRecusados) {
  teste::PastaTemporaria pasta;
  const std::string bom = CodificaBase64(std::string(kExemplo));
  // The cases fail at different layers: some are not valid Base64, others decode properly to a
  // text that the definition reader refuses.
  const struct {
    const char* caso;
    std::string bytes;
  } casos[] = {
      {"caractere fora do Base64", "QUJD!" + bom},
      {"preenchimento no meio", "QQ==" + bom},
      {"grupo incompleto", bom + "QUJ"},
      {"três sinais de preenchimento", "Q==="},
      {"vários MB", std::string(3 * 1024 * 1024, 'A')},
      {"NUL no texto", CodificaBase64(std::string("@Graf@2@@LZ@\0@", 15))},
      {"controle no texto", CodificaBase64("@Graf@2@@LZ@\x1b[2J@")},
      {"sem @ de fecho", CodificaBase64("@Graf@2@@Linha1@:Linha:L")},
      {"fora de ordem", CodificaBase64("@Graf@2@@Linha1@:Linha:L@@Var2@3@")},
      {"Var1 fora de 16 bits", CodificaBase64("@Graf@2@@Var1@70000@")},
      {"bytes binários", std::string("\x89PNG\r\n\x1a\n", 8)},
  };
  const std::string caminho = pasta.Arquivo("estudo.esp");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    teste::GravaArquivo(caminho, c.bytes);
    const LeituraDefinicao r = LeArquivoEsp(caminho);
    EXPECT_FALSE(r.definicao);
    EXPECT_FALSE(r.erro.empty());
  }
  // For a path that is no readable file only the missing definition is checked, not the error
  // text.
  EXPECT_FALSE(LeArquivoEsp(pasta.Arquivo("nao-existe.esp")).definicao);
  EXPECT_FALSE(LeArquivoEsp(pasta.Caminho()).definicao);  // a folder

  // A file of the writer, with blanks and tabs a mail program may add.
  teste::GravaArquivo(caminho, "\t" + bom + " \r\n");
  const LeituraDefinicao r = LeArquivoEsp(caminho);
  ASSERT_TRUE(r.definicao) << r.erro;
  EXPECT_EQ(EscreveDefinicaoEstudo(*r.definicao), kExemplo);
}

TEST(DefinicaoEstudo, GravacaoFielOuRecusada) {
  teste::PastaTemporaria pasta;
  DefinicaoEstudo d = *LeDefinicaoEstudo(kExemplo).definicao;
  const std::string caminho = pasta.Arquivo("Meu Estudo.esp");
  ASSERT_TRUE(GravaArquivoEsp(caminho, d));
  // The example is plain ASCII, so its bytes need no ANSI conversion before the comparison.
  EXPECT_EQ(teste::LeArquivo(caminho), CodificaBase64(std::string(kExemplo)));
  const std::string antes = teste::LeArquivo(caminho);

  // Values the format cannot hold: refused with the reason, the old file kept.
  const struct {
    const char* caso;
    // Lambdas without captures convert to this plain function pointer.
    void (*muda)(DefinicaoEstudo&);
    // The exact message, with the line number counted from 1: Linha[0] is reported as "Linha 1".
    const char* motivo;
  } casos[] = {
      {"@ no código", [](DefinicaoEstudo& x) { x.Linha[0] = ":Linha:L:Tipo:Função:Func:a@b:Cor:Azul"; },
       "O caractere \"@\" não pode ser usado na Linha 1."},
      {": no código", [](DefinicaoEstudo& x) { x.Linha[1] = ":Linha:L:Tipo:Função:Func:x = 1: y = 2:Cor:Azul"; },
       "O código da Linha 2 não pode conter o caractere \":\"."},
      {"@ num nível", [](DefinicaoEstudo& x) { x.LZ = "1@"; },
       "O caractere \"@\" não pode ser usado nos valores das linhas de nível."},
      {"@ numa regra", [](DefinicaoEstudo& x) { x.regras.clausulas[2] = {"Linha 1", "> (Maior)", "Número", 0, true, "@"}; },
       "O caractere \"@\" não pode ser usado nas \"Regras de Operação\"."},
      {"_ num operando", [](DefinicaoEstudo& x) { x.regras.clausulas[0].cboLinhas = "Linha_1"; },
       "Linha inválida em \"Regras de Operação\"."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A fresh copy per case, so that one bad value cannot cause the refusal expected from the
    // next.
    DefinicaoEstudo x = d;
    c.muda(x);
    EXPECT_EQ(MotivoDefinicaoInvalida(x), c.motivo);
    EXPECT_FALSE(GravaArquivoEsp(caminho, x));
    EXPECT_EQ(teste::LeArquivo(caminho), antes);
  }
  // The largest study written is still read; a larger one is not written.
  DefinicaoEstudo grande = d;
  // The limit must lie between the two sizes tried. With Base64 and line breaks, 700000 digits
  // make a file of about 963 thousand bytes and 800000 about 1.1 million.
  grande.LZ = std::string(700000, '1');
  ASSERT_TRUE(GravaArquivoEsp(caminho, grande));
  const LeituraDefinicao lida = LeArquivoEsp(caminho);
  ASSERT_TRUE(lida.definicao) << lida.erro;
  EXPECT_EQ(*lida.definicao, grande);
  grande.LZ = std::string(800000, '1');
  EXPECT_EQ(MotivoDefinicaoInvalida(grande), "O estudo é grande demais para ser gravado.");
  EXPECT_FALSE(GravaArquivoEsp(caminho, grande));

  // A write that fails is reported.
  EXPECT_FALSE(GravaArquivoEsp(pasta.Arquivo("nao/existe/x.esp"), d));
}

TEST(DefinicaoEstudo, CaminhoSoDentroDaPastaDeEstudos) {
  teste::PastaTemporaria pasta;
  const std::string dentro = CaminhoPrograma("Arquivos/Layout") + "/";
  // Spaces, parentheses and accented letters pass unchanged.
  const auto bom = CaminhoEstudoPers("Meu Estudo (2) ç");
  ASSERT_TRUE(bom);
  EXPECT_EQ(*bom, dentro + "Meu Estudo (2) ç.esp");
  // A typed name loses the characters a file name cannot hold.
  EXPECT_EQ(NomeEstudoGravado("a/b:c?"), "a_b_c_");
  // Seven characters, each replaced by one underscore.
  EXPECT_EQ(NomeEstudoGravado("\\*\"'<>|"), "_______");
  // Cleaning comes before the path is built, because CaminhoEstudoPers refuses a name with a
  // separator and does not repair it. Comparing the optional with a string also fails when it is
  // empty.
  EXPECT_EQ(CaminhoEstudoPers(NomeEstudoGravado("a/b:c?")), dentro + "a_b_c_.esp");
  EXPECT_FALSE(CaminhoEstudoPers(NomeEstudoGravado("../../x")));  // ".._.._x" still holds ".."
  // These names skip the cleaning step, so CaminhoEstudoPers must refuse them by itself, including
  // ".." inside a name, a leading dot and a line break.
  for (const char* nome : {"", "..", "../x", "a/b", "x\\y", "a..b", ".oculto", "c:x", "/etc/passwd", "a\nb"}) {
    SCOPED_TRACE(nome);
    EXPECT_FALSE(CaminhoEstudoPers(nome));
  }
}

}  // namespace
}  // namespace qv
