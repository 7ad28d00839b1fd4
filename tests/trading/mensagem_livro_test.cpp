// The book stream's grammar: the body of both book-bearing kinds, the
// sequence guard, the shares and the entry list, checked against texts put
// together in the test from the grammar; the writer's messages read back.
#include "trading/book/mensagem_livro.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const std::string kChave = ChaveVisaoLivro(true, "petr4");
// Buy share 600 and sell share 400, then "$" and the entries, each closed by "|".
const std::string kCauda = "##600##400$A-3245-1-2-100-3|V-3250-1-9-200-2|";

// Builds a TTB0 message with one trade. The sequence number sits between the trade's "_" and the
// ";;", and the tail follows, so two calls can differ in the number, the tail or both.
std::string Ttb(int sequencia, std::string_view cauda = kCauda) {
  return "TTB0|PETR4 Petrobras PN##" "\"#!0-3245-3-2-77_" + std::to_string(sequencia) + ";;" + std::string(cauda);
}

TEST(MensagemLivro, TipoPeloPrefixo) {
  EXPECT_EQ(TipoDaMensagem("TTRX|A@#@"), TipoMensagemLivro::Negocios);
  EXPECT_EQ(TipoDaMensagem("TTB0|A ##"), TipoMensagemLivro::NegociosLivro);
  EXPECT_EQ(TipoDaMensagem("BOOK|A ;;"), TipoMensagemLivro::Livro);
  EXPECT_EQ(TipoDaMensagem("TTR"), TipoMensagemLivro::Outra);
  EXPECT_EQ(TipoDaMensagem("book|"), TipoMensagemLivro::Outra);
  EXPECT_EQ(kChave, ".True.PETR4;");
}

TEST(MensagemLivro, CorpoENegociosDeTTB) {
  MemoriaLivro m;
  const auto r = PreparaCorpoLivro(Ttb(10), kChave, m, 1000, false);
  ASSERT_TRUE(r.corpo);
  // Title before the first "##", then the tail from its first "##".
  EXPECT_EQ(r.corpo->corpo, "PETR4 Petrobras PN" + kCauda);
  // The trades go on under a new head, with "@#@" in place of the title and its "##", and stop at
  // "_", so the sequence number stays out.
  EXPECT_EQ(r.corpo->negocios, "TTB0|PETR4@#@\"#!0-3245-3-2-77_");
  EXPECT_EQ(m.chave, kChave);
  EXPECT_EQ(m.sequencia, "10");
  EXPECT_EQ(m.cauda, kCauda);
}

// Each case stores sequence 10 at tick 1000, then sends a second message; the tail that comes out
// tells which list won. The stored one wins for the same view key, a number not above 10, a memory
// still in date and minutoZero false. Changing one of these lets the message's own tail through.
TEST(MensagemLivro, GuardaDaSequencia) {
  const std::string outra = "##100##900$V-1-1-1-1-1|";
  struct Caso {
    const char* nome;
    int segunda;
    std::string chaveSegunda;
    uint64_t tiqueSegunda;
    bool minutoZero;
    std::string esperada;  // tail of the second message's body
  } casos[] = {
      {"a mesma de novo", 10, kChave, 1500, false, kCauda},
      {"menor: a guardada", 9, kChave, 1500, false, kCauda},
      {"maior: a sua", 11, kChave, 1500, false, outra},
      {"outra vista: a sua", 9, ChaveVisaoLivro(false, "PETR4"), 1500, false, outra},
      {"minuto zero: a sua", 9, kChave, 1500, true, outra},
      {"guardada vencida: a sua", 9, kChave, 1000 + kValidadeMemoriaMs + 1, false, outra},
  };
  for (const auto& c : casos) {
    MemoriaLivro m;
    ASSERT_TRUE(PreparaCorpoLivro(Ttb(10), kChave, m, 1000, false).corpo);
    const auto r = PreparaCorpoLivro(Ttb(c.segunda, outra), c.chaveSegunda, m, c.tiqueSegunda, c.minutoZero);
    ASSERT_TRUE(r.corpo) << c.nome;
    EXPECT_EQ(r.corpo->corpo, "PETR4 Petrobras PN" + c.esperada) << c.nome;
  }
}

TEST(MensagemLivro, LivroUsaSempreAsProprias) {
  MemoriaLivro m;
  ASSERT_TRUE(PreparaCorpoLivro(Ttb(10), kChave, m, 1000, false).corpo);
  // Sequence 5 is below the stored 10, yet a BOOK message still shows its own list. The number
  // decides just whether the memory is updated: 5 leaves it, 12 replaces it.
  const auto r = PreparaCorpoLivro("BOOK|PETR4 PN;;5;;##1##2$A-1-1-1-1-1|", kChave, m, 1100, false);
  ASSERT_TRUE(r.corpo);
  EXPECT_EQ(r.corpo->corpo, "PETR4 PN##1##2$A-1-1-1-1-1|");
  EXPECT_EQ(m.sequencia, "10");  // older: not stored
  ASSERT_TRUE(PreparaCorpoLivro("BOOK|PETR4 PN;;12;;##1##2$", kChave, m, 1100, false).corpo);
  EXPECT_EQ(m.sequencia, "12");
  EXPECT_EQ(m.cauda, "##1##2$");
}

TEST(MensagemLivro, MensagensQueNaoLeemNaoMexemNaGuarda) {
  MemoriaLivro m;
  ASSERT_TRUE(PreparaCorpoLivro(Ttb(10), kChave, m, 1000, false).corpo);
  const MemoriaLivro antes = m;
  // Turns "_0;;" into "_x;;", so the sequence number is the one part that does not read.
  std::string seqRuim = Ttb(0);
  seqRuim[seqRuim.find(";;#") - 1] = 'x';
  const std::vector<std::string> ruins = {"BOOK|PETR4 sem separadores", "BOOK|PETR4;;5",
                                          "TTB0|PETR4semBranco##x_1;;##1##1$", seqRuim, "TT"};
  for (const std::string& ruim : ruins) {
    EXPECT_FALSE(PreparaCorpoLivro(ruim, kChave, m, 1100, false).corpo) << ruim;
    EXPECT_EQ(m.sequencia, antes.sequencia) << ruim;
    EXPECT_EQ(m.cauda, antes.cauda) << ruim;
  }
}

// A message cut among its trades has no book: the last good one stays, even
// when the cut trade's compact stamp (each field plus 33: minute 2 and
// second 2 are "##") looks like the book's head.
TEST(MensagemLivro, CortadaNosNegociosNaoTemLivro) {
  // Gives "=-;0##": 28 plus 33 is 61, "=", and each 2 becomes 35, "#".
  const std::string carimbo = CarimboCompacto(28, 12, 26, 15, 2, 2);
  ASSERT_NE(carimbo.find("##"), std::string::npos);
  const std::string inteira = "TTB0|PETR4 Book##" + carimbo + "300-3245-3-2-77_" + carimbo + "100-3240-2-3-76_11;;" + kCauda;
  MemoriaLivro m;
  ASSERT_TRUE(PreparaCorpoLivro(Ttb(10), kChave, m, 1000, false).corpo);
  const MemoriaLivro antes = m;
  // The cuts fall inside the first stamp (20), after its "300" (26), further on in the same trade
  // (35) and in the second trade, past that one's stamp.
  for (const size_t corte : {size_t{20}, size_t{26}, size_t{35}, inteira.find('_') + 12}) {
    const std::string cortada = inteira.substr(0, corte);
    EXPECT_FALSE(PreparaCorpoLivro(cortada, kChave, m, 1100, false).corpo) << cortada;
    EXPECT_EQ(m.sequencia, antes.sequencia) << cortada;
  }
  const auto r = PreparaCorpoLivro(inteira, kChave, m, 1100, false);
  ASSERT_TRUE(r.corpo);
  EXPECT_EQ(r.corpo->corpo, "PETR4 Book" + kCauda);
}

// A share that is zero, missing or not a number reads as 1: "##0##abc" gives 1 and 1, "##12" gives
// 12 and 1.
TEST(MensagemLivro, Participacoes) {
  struct Caso {
    const char* corpo;
    double compra, venda;
  } casos[] = {
      {"X t##750##250$A-", 750, 250},
      {"X t##0##abc$", 1, 1},
      {"X t##555##0", 555, 1},
      {"X t", 1, 1},
      {"X t##12", 12, 1},
  };
  for (const auto& c : casos) {
    const Participacoes p = LeParticipacoes(c.corpo);
    EXPECT_EQ(p.compra, c.compra) << c.corpo;
    EXPECT_EQ(p.venda, c.venda) << c.corpo;
  }
}

TEST(MensagemLivro, LimpezaDaLista) {
  EXPECT_EQ(LimpaCorpoLivro("X##1##1$A-1-1-1-1-1|V-2-2"), "X##1##1$A-1-1-1-1-1|");
  EXPECT_EQ(LimpaCorpoLivro("X##1##1$A-1-1"), "X##1##1$A-1-1");  // no "|": stays whole
  EXPECT_EQ(LimpaCorpoLivro("X$A-1|BOOK|Y$V-2|"), "X$A-1|Y$V-2|");
  // The list starts after "$" and ends where the symbol opens another title, so the second text's
  // V-2 is left out.
  EXPECT_EQ(ListaEntradasLivro("X##1##1$A-1-1-1-1-1|PETR4 Y$V-2|", "PETR4"), "A-1-1-1-1-1|");
  EXPECT_EQ(ListaEntradasLivro("X##1##1", "PETR4"), "");
}

TEST(MensagemLivro, EscritorEGramatica) {
  MensagemLivro m;
  m.simbolo = "VALE3";
  m.resto = "Vale ON";
  m.sequencia = 77;
  m.compra = 600;
  m.venda = 400;
  // With 33 added, 15, 12, 26, 10, 5 and 9 become the characters "0-;+&*" that open the trade in
  // the expected text.
  m.negocios = {EscreveNegocioLivro(CarimboCompacto(15, 12, 26, 10, 5, 9), "300", 6120, "3", "2", 88)};
  m.entradas = {{'A', 6120, 5, 7, "100", "3"}, {'V', 6125, 5, 9, "200", "2"}};
  const std::string texto = EscreveMensagemLivro(m);
  EXPECT_EQ(texto, "TTB0|VALE3 Vale ON##0-;+&*300-6120-3-2-88_77;;##600##400$A-6120-5-7-100-3|V-6125-5-9-200-2|");
  MemoriaLivro memoria;
  const auto r = PreparaCorpoLivro(texto, ChaveVisaoLivro(true, "VALE3"), memoria, 0, false);
  ASSERT_TRUE(r.corpo);
  EXPECT_EQ(r.corpo->corpo, "VALE3 Vale ON##600##400$A-6120-5-7-100-3|V-6125-5-9-200-2|");
  m.tipo = TipoMensagemLivro::Livro;
  // The same memory and the same sequence 77, now as a BOOK message: both kinds must give the same
  // body.
  const auto l = PreparaCorpoLivro(EscreveMensagemLivro(m), ChaveVisaoLivro(true, "VALE3"), memoria, 0, false);
  ASSERT_TRUE(l.corpo);
  EXPECT_EQ(l.corpo->corpo, r.corpo->corpo);
}

}  // namespace
}  // namespace qv
