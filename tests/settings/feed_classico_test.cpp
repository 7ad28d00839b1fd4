// The classic feed: the symbol list of the request, the reply's records
// item by item, and the settings a reply leaves; then the poller against the
// stand-in feed host.
#include "settings/feed_classico.h"

#include <gtest/gtest.h>

#include <random>

#include "trading/decodifica_hora.h"

namespace qv {
namespace {

// Symbols keep the order of first appearance, and each one is closed by "-", the last included.
TEST(FeedClassico, ListaDeSimbolos) {
  using Pares = std::vector<std::pair<std::string, std::string>>;
  struct Caso {
    const char* nome;
    Pares assinaturas;
    const char* lista;
  };
  // PETR4$ adds nothing beside PETR4, so the symbol is asked for once. ETR4 must survive although
  // "PETR4-" ends in "ETR4-", which a plain search in the text built so far would take for a
  // duplicate. WIN-FUT is left out, as "-" separates the symbols.
  for (const Caso& c : {Caso{"sem assinaturas", {}, ""},
                        Caso{"o mesmo por várias chaves, também em dólar", {{"1", "PETR4"}, {"Rbt2", "PETR4$"}, {"3", "VALE3"}, {"4", "PETR4"}}, "PETR4-VALE3-"},
                        Caso{"um que termina outro", {{"1", "PETR4"}, {"2", "ETR4"}}, "PETR4-ETR4-"},
                        Caso{"o que não é símbolo fica de fora", {{"1", "A&T=x"}, {"2", "WIN-FUT"}, {"3", ""}, {"4", "WINFUT"}}, "WINFUT-"}}) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(ListaSimbolosClassico(c.assinaturas), c.lista);
  }
  EXPECT_EQ(UrlClassico("http://feed.example/", "tok", "PETR4-"), "http://feed.example/classico/?T=tok&P=PETR4-");
}

// An item is cut at "_" into two leading fields, the symbol, the values and six stamp characters.
// The record joins symbol, values and decoded time with "-"; a value such as m125 passes through
// unchanged.
TEST(FeedClassico, ItensDaResposta) {
  const std::string vale = "A_B_VALE3_7010_m125_7100_7150_6990_500_42_35050_$#8+?!|";
  struct Caso {
    const char* nome;
    std::string corpo;
    bool completa;
    int itens;
    std::vector<std::pair<std::string, std::string>> registros;
  };
  const std::string registroVale = "VALE3-7010-m125-7100-7150-6990-500-42-35050-03/02/2023 10:30:00";
  // Items count only between "#ZQ#" and "@ZQ@", and the HTTP headers before them are passed over.
  // Without the end mark not even a whole item counts. Text after the last "|" is no item, while a
  // malformed item is counted but gives no record.
  const Caso casos[] = {
      {"o exemplo", "HTTP/1.0 200 OK\r\n\r\n#ZQ#\r\n" + vale + "@ZQ@\r\n", true, 1, {{"VALE3", registroVale}}},
      {"lista vazia", "#ZQ#\r\n@ZQ@\r\n", true, 0, {}},
      {"sem o fim", "#ZQ#\r\n" + vale, false, 0, {}},
      {"último item sem |", "#ZQ#\r\n" + vale + "A_B_PETR4_1_2_3_4_5_6_7_8_!!!!!!@ZQ@\r\n", true, 1, {{"VALE3", registroVale}}},
      {"sétimo do fim não é _", "#ZQ#\r\nA_B_PETR4_1_2x!!!!!!|" + vale + "@ZQ@\r\n", true, 2, {{"VALE3", registroVale}}},
      // Each item on its own: the short one and the bad stamp are skipped.
      {"menos de três campos e carimbo fora da faixa", "#ZQ#\r\nA_B_!!!!!!|" + vale + "A_B_PETR4_1_ !!!!!|@ZQ@\r\n", true, 3,
       {{"VALE3", registroVale}}},
      {"símbolo inválido", "#ZQ#\r\nA_B_PE&R4_1_!!!!!!|" + vale + "@ZQ@\r\n", true, 2, {{"VALE3", registroVale}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const RespostaClassico r = LeRespostaClassico(c.corpo);
    EXPECT_EQ(r.completa, c.completa);
    EXPECT_EQ(r.itens, c.itens);
    std::vector<std::pair<std::string, std::string>> lidos;
    for (const auto& reg : r.registros) lidos.emplace_back(reg.simbolo, reg.texto);
    EXPECT_EQ(lidos, c.registros);
    // primeiroErro stays npos exactly when every counted item became a record. An unterminated
    // rest is therefore no error: there itens is 1 and one record was read.
    const bool todosLidos = static_cast<int>(r.registros.size()) == r.itens;
    EXPECT_EQ(r.primeiroErro == std::string::npos, todosLidos);
  }
}

// Three records and a stray "x" give five writes: the records in reply order, the day's mark, then
// the time.
TEST(FeedClassico, GravacoesDaResposta) {
  const RespostaClassico tres = LeRespostaClassico(
      "#ZQ#\r\nA_B_PETR4_1_!!!!!!|A_B_VALE3_2_!!!!!!|A_B_WINFUT_3_!!!!!!|x|@ZQ@\r\n");
  ASSERT_EQ(tres.registros.size(), 3u);
  const auto v = GravacoesClassico(tres, {2026, 12, 19, 1, 30, 0, 0});
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0].secao, "Feeder");
  EXPECT_EQ(v[0].chave, "PETR4");
  EXPECT_EQ(v[0].valor, "PETR4-1-00/00/2000 00:00:00");
  EXPECT_EQ(v[3].secao, "ClassicoOK");
  EXPECT_EQ(v[3].chave, "20261219");
  EXPECT_EQ(v[3].valor, "OK");
  EXPECT_EQ(v[4].aplicacao, "ZQCot");
  EXPECT_EQ(v[4].chave, "NoNCOT");
  // 01:30 is 5400 seconds after midnight, padded to five digits behind the date: 20261219, then
  // 05400.
  EXPECT_EQ(v[4].valor, "2026121905400");
  // Seconds rounded halves to even.
  EXPECT_EQ(GravacoesClassico(tres, {2026, 12, 19, 0, 0, 0, 500}).back().valor, "2026121900000");
  // Half a second gave 0 above and one and a half gives 2 here. Rounding halves up would give 1
  // above, and cutting them off would give 1 here.
  EXPECT_EQ(GravacoesClassico(tres, {2026, 12, 19, 0, 0, 1, 500}).back().valor, "2026121900002");
  // An item that is no record still marks the day; nothing marks the time.
  const auto soItem = GravacoesClassico(LeRespostaClassico("#ZQ#\r\nx|@ZQ@\r\n"), {2026, 12, 19, 9, 0, 0, 0});
  ASSERT_EQ(soItem.size(), 1u);
  EXPECT_EQ(soItem[0].secao, "ClassicoOK");
  EXPECT_TRUE(GravacoesClassico(LeRespostaClassico("#ZQ#\r\n@ZQ@\r\n"), {2026, 12, 19, 9, 0, 0, 0}).empty());
}

TEST(FeedClassico, IdaEVoltaSobreItensSorteados) {
  std::mt19937 sorte(7);
  // Stamp characters run from code 33 to 93, below "_" (95) and "|" (124), so a drawn stamp cannot
  // split its item. A count of 0 covers the empty reply.
  std::uniform_int_distribution<int> caractere(33, 93), valor(-99999, 99999), quantos(0, 9);
  for (int rodada = 0; rodada < 50; ++rodada) {
    std::vector<ItemClassico> itens;
    std::vector<std::pair<std::string, std::string>> esperados;
    for (int i = quantos(sorte); i > 0; --i) {
      ItemClassico it{"F" + std::to_string(i), "G", "SYM" + std::to_string(i), {}, {}};
      for (int k = 0; k < 8; ++k) {
        const int x = valor(sorte);
        it.valores.push_back(x < 0 ? "m" + std::to_string(-x) : std::to_string(x));
      }
      for (int k = 0; k < 6; ++k) it.carimbo += static_cast<char>(caractere(sorte));
      std::string texto = it.simbolo;
      for (const auto& x : it.valores) texto += "-" + x;
      // The expected time comes from the decoder itself, so this checks how items are written and
      // cut, not how stamps are decoded.
      esperados.emplace_back(it.simbolo, texto + "-" + *DecodificaHora(it.carimbo, true));
      itens.push_back(it);
    }
    const RespostaClassico r = LeRespostaClassico(EscreveRespostaClassico(itens));
    std::vector<std::pair<std::string, std::string>> lidos;
    for (const auto& reg : r.registros) lidos.emplace_back(reg.simbolo, reg.texto);
    EXPECT_EQ(lidos, esperados);
  }
}

}  // namespace
}  // namespace qv
