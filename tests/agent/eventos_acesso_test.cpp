/*
 * Covers what the agent exchanges with its service: the access address and its stamps, the keyed
 * reply, the event records and SQL texts carried in lists, the choice of site and the comparison
 * of versions. Event lists are parsed first and stored afterwards, with the database deciding what
 * is new. The stamps are then derived from what the tables hold. Tests that need tables use a
 * temporary database, and the site test talks to a local web server.
 */
#include <gtest/gtest.h>

#include "agent/acesso_agente.h"
#include "agent/busca_agente.h"
#include "agent/eventos_agente.h"
#include "data/con_db.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

const std::string kNb = "\xA0";
const std::string kLb = "\xA3";

// Joins seven fields into one record: kNb follows each of the first six and kLb closes the last. c
// must hold at least seven elements.
std::string Registro(const std::vector<std::string>& c) {
  std::string t;
  for (size_t i = 0; i < 6; ++i) t += c[i] + kNb;
  return t + c[6] + kLb;
}

// Each test starts from an empty database of its own, so the row counts below are exact.
class EventosTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(banco.Abre(pasta.Arquivo("borvel.mdb"), true));
    ASSERT_TRUE(CriaTabelasConhecidas(banco, PapelBanco::BancoPrincipal));
  }
  std::string Valor(const std::string& sql) {
    const auto v = banco.ConsultaValor(sql);
    return v.EhNulo() ? "<nulo>" : v.Texto();
  }
  teste::PastaTemporaria pasta;
  BancoDados banco;
};

// The plain form has no leading zeros, a decimal comma, no trailing decimal zeros and no sign on
// zero: "1.50" gives "1,5" and "-0" gives "0". Text that is not wholly a number gives no value at
// all.
TEST(NumeroPlano, TextoDoNumero) {
  struct {
    const char* texto;
    std::optional<std::string> plano;
  } casos[] = {{"007", "7"},      {"10", "10"},       {"1.50", "1,5"}, {"1,25", "1,25"}, {"0,0", "0"},
               {"-3", "-3"},      {"-0", "0"},        {".5", "0,5"},   {"", std::nullopt}, {"1a", std::nullopt},
               {"1.2.3", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt}};
  for (const auto& c : casos) EXPECT_EQ(NumeroPlano(c.texto), c.plano) << c.texto;
  // The plain form must fit the column too, and is its own plain form.
  const std::string d48(48, '7'), d47(47, '7');
  // The limit of 50 characters applies to the plain form, not to the input. "," with 48 digits
  // gains a zero and makes exactly 50, while one more digit makes 51 and is refused. "-," with 48
  // digits is 50 characters long as given but 51 once the zero is added. Forty-nine zeros and a
  // "1" shrink to "1".
  const struct {
    std::string texto;
    std::optional<std::string> plano;
  } longos[] = {{"," + d48, "0," + d48},         {"," + d48 + "7", std::nullopt},
                {"-," + d47, "-0," + d47},       {"-," + d48, std::nullopt},
                {std::string(49, '0') + "1", "1"}, {std::string(51, '1'), std::nullopt}};
  for (const auto& c : longos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(NumeroPlano(c.texto), c.plano);
    if (c.plano) {
      EXPECT_EQ(NumeroPlano(*c.plano), c.plano);
    }
  }
  // A record whose PrecoNovo has no plain form that fits is refused, and
  // one taken reads back as written.
  const LeituraEventosAgente l = LeEventosAgente(Registro({"PETR4", "20240103", "B", "1", "1", "," + d48 + "7", "1"}) +
                                                 Registro({"PETR4", "20240103", "B", "1", "1", "," + d48, "1"}));
  EXPECT_EQ(l.recusados, 1u);
  ASSERT_EQ(l.eventos.size(), 1u);
  EXPECT_EQ(LeEventosAgente(EscreveEventoAgente(l.eventos[0])).eventos, l.eventos);
}

TEST_F(EventosTeste, FazCotadSemDuplicatas) {
  const std::string ev = Registro({"PETR4", "20240103", "B", "1000000000", "10", "0038", "2024010218"});
  const std::string outraLibera = Registro({"PETR4", "20240103", "B", "1000000000", "10", "0038", "2024010219"});
  const std::string semPapel = Registro({"", "20240104", "D", "1", "1", "1", "2024010318"});
  const std::string percRuim = Registro({"VALE3", "20240105", "D", "1", "dez", "1", "2024010418"});
  const std::string incompleto = "ITUB4" + kNb + "20240106" + kNb + "D";
  const LeituraEventosAgente l = LeEventosAgente(ev + ev + outraLibera + semPapel + percRuim + incompleto);
  // Reading does not remove duplicates: the repeated record is still two of these four events. The
  // record without a ticker is accepted as well.
  EXPECT_EQ(l.eventos.size(), 4u);
  EXPECT_EQ(l.recusados, 1u);
  EXPECT_EQ(l.eventos[0].precoNovo, "38");
  // Two rows come from three PETR4 events: the exact repeat is dropped, but a Libera that differs
  // only in its last digit makes a separate event. The event without a ticker is not counted here;
  // it leaves its date and Libera in tblDatas.
  EXPECT_EQ(FazCotad(banco, l), 2u);
  EXPECT_EQ(Valor("SELECT count(*) FROM tblEX"), "2");
  EXPECT_EQ(Valor("SELECT group_concat(Libera) FROM (SELECT Libera FROM tblEX ORDER BY Libera)"),
            "2024010218,2024010219");
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data = '20240104' AND Libera = '2024010318'"), "1");
  EXPECT_EQ(Valor("SELECT count(*) FROM tblEX WHERE Papel IN ('VALE3', 'ITUB4')"), "0");
  // The same list again changes nothing.
  EXPECT_EQ(FazCotad(banco, l), 0u);
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas"), "3");
  // A record reads back as written.
  EXPECT_EQ(LeEventosAgente(EscreveEventoAgente(l.eventos[1])).eventos.at(0), l.eventos[1]);
}

TEST_F(EventosTeste, InstrucoesDoServidorNuncaExecutadas) {
  const std::string lista = "DELETE FROM tblCot WHERE Papel=@PETR4@" + kLb + "DROP TABLE tblPapel" + kLb + "sem fim";
  banco.Executa("INSERT INTO tblCot (Papel, Data) VALUES ('PETR4', '20240102')");
  // The texts come back as a list and are stored as plain data in tblDatas, which is also how a
  // second call knows them. "sem fim" has no kLb after it, so it is neither returned nor stored,
  // and the table ends with two rows.
  EXPECT_EQ(RegistraSQLServidor(banco, lista),
            (std::vector<std::string>{"DELETE FROM tblCot WHERE Papel=@PETR4@", "DROP TABLE tblPapel"}));
  EXPECT_EQ(Valor("SELECT count(*) FROM tblCot"), "1");
  EXPECT_EQ(Valor("SELECT count(*) FROM sqlite_master WHERE name = 'tblPapel'"), "1");
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data = 'DELETE FROM tblCot WHERE Papel=@PETR4@'"), "1");
  // Seen once: not listed again.
  EXPECT_TRUE(RegistraSQLServidor(banco, lista).empty());
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas"), "2");
}

TEST_F(EventosTeste, CarimbosEnviados) {
  const std::string servidor = "2024010500";
  // With empty tables there is nothing to derive a stamp from, so the server's own stamp comes
  // back.
  EXPECT_EQ(CarimboAcesso(banco, servidor), servidor);
  EXPECT_EQ(MarcaEventos(banco, {}, servidor), servidor);
  banco.Executa("INSERT INTO tblDatas (Data) VALUES ('z20240102.zip'), ('z20240103.zip'), ('tsih010.zip')");
  // The newest daily archive, z20240103.zip, gives its date followed by "01"; the history archive
  // does not count.
  EXPECT_EQ(CarimboAcesso(banco, servidor), "2024010301");
  banco.Executa("INSERT INTO tblEX (Papel, Libera) VALUES ('A', '2024010218'), ('B', '2024010418'), ('C', '')");
  // The highest Libera is later than the stamp from the archives and takes over; the empty one is
  // ignored.
  EXPECT_EQ(CarimboAcesso(banco, servidor), "2024010418");
  // Pending daily archives move the mark back to the first of their dates followed by "00", even
  // though a later Libera is stored. With only a history archive pending, as in the next line, the
  // mark equals the access stamp.
  EXPECT_EQ(MarcaEventos(banco, {"tsih010.zip", "z20240104.zip", "z20240105.zip"}, servidor), "2024010400");
  EXPECT_EQ(MarcaEventos(banco, {"tsih010.zip"}, servidor), "2024010418");
}

TEST(RespostaAcessoAgente, Chaves) {
  // A value runs from the first "=" to the end of its line, so SQL keeps "X=1". The lists come out
  // closed by kLb even where the reply omits it, ready for readers that ignore an unclosed item.
  const RespostaAcessoAgente r = LeRespostaAcessoAgente(
      "Nome=Maria\r\nSatad=tsih010.zip" + kLb + "z20240103.zip\r\nV=5.2.4\r\nCotad=\r\nSQL=X=1");
  EXPECT_TRUE(r.valida);
  EXPECT_EQ(r.versao, "5.2.4");
  EXPECT_FALSE(r.pegaCPF);
  EXPECT_EQ(r.satad, "tsih010.zip" + kLb + "z20240103.zip" + kLb);
  EXPECT_EQ(r.eventos, kLb);
  EXPECT_EQ(r.sql, "X=1" + kLb);
  EXPECT_EQ(r.nome, "Maria");
  EXPECT_TRUE(LeRespostaAcessoAgente("V=1\r\nPegaCPF=1").pegaCPF);
  EXPECT_EQ(LeRespostaAcessoAgente("V=1").satad, kLb);  // no list: nothing pending
  // "Nome=XV=1" contains "V=" but not at the start of a line, so it does not pass for a version.
  for (const char* ruim : {"", "<html><body>Erro 500</body></html>", "Nome=XV=1", "HTTP/1.1 200 OK\r\n\r\n"})
    EXPECT_FALSE(LeRespostaAcessoAgente(ruim).valida) << ruim;
}

TEST(RespostaAcessoAgente, EnderecoSoLevaOCPFPorHttps) {
  // The last argument is percent-encoded, so its "&" and line break stay inside Cr and cannot
  // begin another parameter.
  EXPECT_EQ(UrlAcessoAgente("https://s", "2024010301", "123.456", "a b&c\r\n"),
            "https://s/cotacoes/acc7.asp?Cotad=2024010301&T=Acesso&C=123.456&Cr=a%20b%26c%0D%0A");
  EXPECT_EQ(UrlAcessoAgente("http://s", "2024010301", "12345678901", ""),
            "http://s/cotacoes/acc7.asp?Cotad=2024010301&T=Acesso&C=&Cr=");
}

TEST(RespostaAcessoAgente, SiteDoServico) {
  teste::ServidorWebTeste servidor;
  WebAgenteCurl web{2000};
  struct {
    int status;
    const char* corpo;
    std::string site;
  } casos[] = {{200, "https://seguro.exemplo/ibov\r\n", "https://seguro.exemplo/ibov"},
               {200, "http://outro.exemplo/", "http://outro.exemplo"},
               {200, "<html><body>Erro</body></html>", "publico"},
               {200, "", "publico"},
               {404, "https://seguro.exemplo", "publico"},
               {200, "https://a b", "publico"}};
  // The body of the page is itself the address: a final line break or slash is removed. Any status
  // or text that does not give a usable address yields the fallback passed as the last argument.
  for (const auto& c : casos) {
    servidor.Responde("/https.zip", {c.status, c.corpo});
    EXPECT_EQ(EscolheSiteServico(web, servidor.Base(), "publico"), c.site) << c.corpo;
  }
}

TEST(RespostaAcessoAgente, VersoesParteAParte) {
  // Parts compare as numbers, so "5.2.10" is later than "5.2.9" although it sorts first as text. A
  // missing part counts as older than a present one, and a version that does not parse, on either
  // side, never reports an update.
  struct {
    const char *instalada, *servico;
    bool maisNova;
  } casos[] = {{"5.2.3", "5.2.4", true}, {"5.2.4", "5.2.4", false}, {"5.2.10", "5.2.9", false},
               {"5.2.9", "5.2.10", true}, {"5.2", "5.2.1", true},  {"", "5.2.4", false},
               {"5.2.x", "5.2.4", false}, {"5.2.3", "", false},    {"1..2", "1.3", false}};
  for (const auto& c : casos) EXPECT_EQ(VersaoMaisNova(c.instalada, c.servico), c.maisNova) << c.instalada;
}

}  // namespace
}  // namespace qv
