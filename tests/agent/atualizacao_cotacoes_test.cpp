/*
 * Runs the agent's quote update and its access call against a scripted local web server and a
 * temporary program folder. A test first builds the main database, then publishes a file list and
 * archives, runs the agent code and checks the rows, the recorded notices and the files left on
 * disk. What is pending follows from comparing the published list with tblDatas, so the rows
 * CriaBanco writes there decide what a run has to fetch. The second fixture adds whole history
 * databases, which take the place of the main one instead of adding a day to it.
 */
#include "agent/atualizacao_cotacoes.h"

#include "agent/acesso_agente.h"
#include "app/programas_auxiliares.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "common/embaralha.h"
#include "data/con_db.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"
#include "servidor_web/paginas_agente.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// Both are single bytes, not UTF-8 text: kS splits the fields of a quote row, kF closes an entry
// of a file list or an event.
const std::string kS = "\xA6";
const std::string kF = "\xA3";

// Stands in for the desktop side by recording each call. A notice is kept as its text, '#' and its
// number, so one string comparison checks both; atualizado and ocupado hold just the latest value.
class AmbienteGravado : public AmbienteAgente {
 public:
  void Aviso(const std::string& t, int e) override { avisos.push_back(t + "#" + std::to_string(e)); }
  void Dica(const std::string& t, int) override { dicas.push_back(t); }
  void AvisaAtualizado(const std::string& d) override { atualizado = d; }
  void Ocupado(bool o) override { ocupado = o; }
  void EnviaAviso(const std::string& t) override { notas.push_back(t); }
  void Registra(const std::string& l) override { log.push_back(l); }
  // Returns at once, so the waits of 5 and 30 seconds between fetches cost the tests no time and
  // can be compared as numbers.
  void Espera(int ms) override { esperas.push_back(ms); }
  std::vector<std::string> avisos, dicas, notas, log;
  std::vector<int> esperas;
  std::string atualizado;
  bool ocupado = false;
};

// Builds one quote row: paper, scrambled name, plain date, then seven scrambled values, the first
// four all equal to fech. IBOV rows end there with 10 fields; other papers get an eleventh,
// unscrambled one. The closing line break lets rows be joined by plain concatenation.
std::string LinhaBdi(const std::string& papel, const std::string& data, const std::string& fech) {
  std::string l = papel + kS + Embaralha(papel == "IBOV" ? "IBOVESPA (INDICE)" : papel + " ON") + kS + data;
  for (const std::string& v : {fech, fech, fech, fech, std::string("10"), std::string("1"), std::string("100")})
    l += kS + Embaralha(v);
  if (papel != "IBOV") l += kS + "00000000";
  return l + "\r\n";
}

// A quote database as the chart program keeps one: a day of IBOV, the probe
// row of a complete history and, unless told, the history's marker.
void CriaBanco(const std::string& caminho, bool completo, bool marcador) {
  BancoDados b;
  // A failed ASSERT_ leaves this helper only; the test that called it goes on without a usable
  // database.
  ASSERT_TRUE(b.Abre(caminho, true));
  ASSERT_TRUE(CriaTabelasConhecidas(b, PapelBanco::BancoPrincipal));
  b.Executa("INSERT INTO tblCot (Papel, Data, Fech, Neg) VALUES ('IBOV', '20240102', ?, '1')", {Embaralha("1000")});
  if (completo) b.Executa("INSERT INTO tblCot (Papel, Data, Neg) VALUES ('TSPP4', '20050103', '1')");
  if (marcador) b.Executa("INSERT INTO tblDatas (Data) VALUES ('tsih010.zip')");
  // One daily file counts as installed from the start, so a list that names it again leaves it out
  // of the pending ones.
  b.Executa("INSERT INTO tblDatas (Data) VALUES ('z20240102.zip')");
  // Rollback-journal mode leaves no write-ahead log beside the file, so a test that unlinks the
  // database between cases removes all of it.
  b.Executa("PRAGMA journal_mode=DELETE");
  b.Fecha();
}

class AtualizacaoTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir(pasta.PastaPrograma().c_str(), 0755);
    paginas.Instala(servidor);
    privada = pasta.PastaPrograma() + "/agente";
    ::mkdir(privada.c_str(), 0700);
  }
  // Runs before the fixture's members are destroyed, while the temporary folder still exists.
  void TearDown() override { FechaDB(); }
  std::string Principal() const { return pasta.PastaPrograma() + "/borvel.mdb"; }
  // Opens the file anew on each call, so after a history swap it reads the database now in place.
  // The two bracketed texts make a missing file or a null show up in the failed comparison.
  std::string Valor(const std::string& sql) {
    BancoDados b;
    if (!b.Abre(Principal())) return "<sem banco>";
    const auto v = b.ConsultaValor(sql);
    return v.EhNulo() ? "<nulo>" : v.Texto();
  }
  // Builds a new updater for each run: between two runs just the EstadoAgente and the files on
  // disk carry over. A test that continues a waiting swap must keep its own object instead.
  FimAtualizacaoCot Executa(EstadoAgente& e) {
    AtualizacaoCotacoes a(web, amb, servidor.Base(), servidor.Base(), privada);
    return a.Executa(e);
  }

  // Members are destroyed in reverse order, so the folder declared first outlives the server, the
  // pages and the web client.
  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  teste::PaginasAgente paginas;
  WebAgenteCurl web{400};
  AmbienteGravado amb;
  std::string privada;
};

TEST_F(AtualizacaoTeste, DiaNovoImportadoERegistrado) {
  CriaBanco(Principal(), true, true);
  // The first two names are already in tblDatas, which leaves one file to install, hence the "1 de
  // 1" in the tip below.
  paginas.Lista("tsih010.zip" + kF + "z20240102.zip" + kF + "z20240103.zip" + kF);
  paginas.Publica("z20240103.zip", teste::PaginasAgente::Zip({{"cot.bdi", LinhaBdi("IBOV", "20240103", "1010") +
                                                                               LinhaBdi("PETR4", "20240103", "38")}}));
  // The events released after the day installed come at the end.
  paginas.Eventos("PETR4" + std::string("\xA0") + "20240104\xA0" "B\xA0" "1\xA0" "10\xA0" "38\xA0" "2024010318" + kF);
  EstadoAgente e;
  ASSERT_EQ(Executa(e), FimAtualizacaoCot::Concluida);
  // The events are asked for once, with the newly installed day followed by "00" as the stamp.
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/cotad.asp?Cotad=2024010300&C="), 1u);
  EXPECT_EQ(Valor("SELECT Libera FROM tblEX WHERE Papel = 'PETR4'"), "2024010318");
  EXPECT_EQ(Desembaralha(Valor("SELECT Fech FROM tblCot WHERE Papel = 'IBOV' AND Data = '20240103'")), "1010");
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data = 'z20240103.zip'"), "1");
  EXPECT_EQ(amb.notas, (std::vector<std::string>{"Bloq", "DBloq"}));
  EXPECT_EQ(amb.dicas, (std::vector<std::string>{"Quorvex - Novas cotações - Baixando e instalando 1 de 1",
                                                 "Quorvex - Concluindo a instalação das novas cotações"}));
  EXPECT_EQ(amb.atualizado, "03/01/2024");
  EXPECT_FALSE(amb.ocupado);
  // The default "x" tells a key that was emptied from one that is missing.
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "AtCotAgt", "x"), "");
  EXPECT_TRUE(e.satad.empty());
  // Nothing is left of the archive in the agent's folder.
  EXPECT_NE(::access((privada + "/cot.bdi").c_str(), F_OK), 0);

  // The same list again: nothing pending; asked by the user, the balloon.
  e.pedidoUsuario = true;
  EXPECT_EQ(Executa(e), FimAtualizacaoCot::NadaPendente);
  EXPECT_EQ(amb.avisos.back(), "Sem novas atualizações.#2");
}

TEST_F(AtualizacaoTeste, DoisDiasOAvisoFinalTemOSegundo) {
  CriaBanco(Principal(), true, true);
  paginas.Lista("tsih010.zip" + kF + "z20240103.zip" + kF + "z20240104.zip" + kF);
  // The second file brings no IBOV: the notice still names its own day.
  paginas.Publica("z20240103.zip", teste::PaginasAgente::Zip({{"cot.bdi", LinhaBdi("IBOV", "20240103", "1010")}}));
  paginas.Publica("z20240104.zip", teste::PaginasAgente::Zip({{"cot.bdi", LinhaBdi("PETR4", "20240104", "39")}}));
  EstadoAgente e;
  e.pedidoUsuario = true;
  ASSERT_EQ(Executa(e), FimAtualizacaoCot::Concluida);
  // The two dates part here: the notice goes by the last file installed, while dataUltCot stays at
  // the last day that brought an IBOV row.
  EXPECT_EQ(amb.atualizado, "04/01/2024");
  EXPECT_EQ(e.dataUltCot, "20240103");
  // One balloon covers the whole run, though two files are installed.
  EXPECT_EQ(amb.avisos, std::vector<std::string>{"Baixando e instalando novas atualizações.#1"});
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data IN ('z20240103.zip', 'z20240104.zip')"), "2");
}

// Each case spoils the same daily archive in its own way and expects the same end: no quote, no
// tblDatas row, and the list kept. The expected waits tell the two kinds of failure apart: an
// archive that did not arrive is fetched again after 5 and 30 seconds, while one that arrived with
// wrong contents is refused at once.
TEST_F(AtualizacaoTeste, ArquivoRuimNaoMudaOBanco) {
  const std::string bom = teste::PaginasAgente::Zip({{"cot.bdi", LinhaBdi("IBOV", "20240103", "1010")}});
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::vector<int> esperas;  // the repeated fetches of an archive that did not come
  } casos[] = {
      {"resumo errado", [&] { paginas.Publica("z20240103.zip", bom, false); }, {}},
      {"página de erro", [&] {
         // Publishing comes first so that the archive is known as good; the line after it replaces
         // just the answer to its download.
         paginas.Publica("z20240103.zip", bom);
         servidor.Responde("/cotacoes/z20240103.zip", {404, "<html><body>Não encontrado</body></html>"});
       }, {5000, 30000}},
      {"erro do servidor com corpo", [&] {
         paginas.Publica("z20240103.zip", bom);
         // The body is the good archive, so the status alone has to make the download count as
         // failed.
         servidor.Responde("/cotacoes/z20240103.zip", {500, bom});
       }, {5000, 30000}},
      {"conexão fechada no meio", [&] {
         paginas.Publica("z20240103.zip", bom);
         teste::RespostaRoteiro corta{200, bom};
         corta.cortaAposBytes = 20;
         servidor.Responde("/cotacoes/z20240103.zip", corta);
       }, {5000, 30000}},
      {"transferência parada", [&] {
         paginas.Publica("z20240103.zip", bom);
         teste::RespostaRoteiro lenta{200, bom};
         // Eight bytes every three seconds: the connection stays open but hardly moves, which has
         // to end as a failed transfer too.
         lenta.pedacoBytes = 8;
         lenta.pausaPedacosMs = 3000;
         servidor.Responde("/cotacoes/z20240103.zip", lenta);
       }, {5000, 30000}},
      {"membro com ../", [&] {
         paginas.Publica("z20240103.zip", teste::PaginasAgente::Zip({{"../cot.bdi", "x"}}));
       }, {}},
      {"sem cot.bdi", [&] {
         paginas.Publica("z20240103.zip", teste::PaginasAgente::Zip({{"leia.txt", "x"}}));
       }, {}},
  };
  for (const Caso& c : casos) {
    ::unlink(Principal().c_str());
    CriaBanco(Principal(), true, true);
    paginas.Lista("tsih010.zip" + kF + "z20240103.zip" + kF);
    // amb serves the whole loop, so the waits of the case before would otherwise be counted again.
    amb.esperas.clear();
    c.prepara();
    EstadoAgente e;
    EXPECT_EQ(Executa(e), FimAtualizacaoCot::FalhaImportacao) << c.nome;
    EXPECT_EQ(amb.esperas, c.esperas) << c.nome;
    EXPECT_EQ(Valor("SELECT count(*) FROM tblCot WHERE Data = '20240103'"), "0") << c.nome;
    EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data = 'z20240103.zip'"), "0") << c.nome;
    EXPECT_FALSE(e.satad.empty()) << c.nome;  // kept for the next check
    EXPECT_FALSE(amb.ocupado) << c.nome;
    // The program folder is one level above the agent's, which is where the member named
    // "../cot.bdi" would land if its path were followed.
    EXPECT_NE(::access((pasta.PastaPrograma() + "/cot.bdi").c_str(), F_OK), 0) << c.nome;
    servidor.RespondeSequencia("/cotacoes/z20240103.zip", {});
  }
}

TEST_F(AtualizacaoTeste, ArquivoComOutrosMembrosSoDaOEsperado) {
  CriaBanco(Principal(), true, true);
  paginas.Lista("tsih010.zip" + kF + "z20240103.zip" + kF);
  // An extra member does not spoil the archive: the day is installed, and the other file must turn
  // up neither in the agent's folder nor in the program's.
  paginas.Publica("z20240103.zip", teste::PaginasAgente::Zip({{"cot.bdi", LinhaBdi("IBOV", "20240103", "1010")},
                                                              {"programa.sh", "rm -rf /"}}));
  EstadoAgente e;
  ASSERT_EQ(Executa(e), FimAtualizacaoCot::Concluida);
  EXPECT_NE(::access((privada + "/programa.sh").c_str(), F_OK), 0);
  EXPECT_NE(::access((pasta.PastaPrograma() + "/programa.sh").c_str(), F_OK), 0);
}

TEST_F(AtualizacaoTeste, HistoricoSoComOBancoCompleto) {
  // Neither the probe row nor the history's marker is there, so the database counts as incomplete
  // and the daily file must wait for the history.
  CriaBanco(Principal(), false, false);
  paginas.Lista("tsih010.zip" + kF + "z20240103.zip" + kF);
  EstadoAgente e;
  e.satad = "z20240103.zip" + kF;  // a list at hand does not count without the history
  EXPECT_EQ(Executa(e), FimAtualizacaoCot::HistoricoNoPrograma);
  ASSERT_FALSE(amb.avisos.empty());
  EXPECT_EQ(amb.avisos.back(),
            "O primeiro arquivo de cotações deve ser baixado teclando-se F6 (Arquivo > Atualizar Dados) dentro do "
            "Quorvex.#2");
  // CriaBanco had recorded one daily file, so a count of 0 shows that the run emptied the table.
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas"), "0");
}

TEST_F(AtualizacaoTeste, AcessoTrazAsListasEOsSons) {
  CriaBanco(Principal(), true, true);
  BancoDados b;
  ASSERT_TRUE(b.Abre(Principal()));
  // CriaBanco does not make this table, so the test adds it with the scrambled number that the
  // access call reads back into e.cpf.
  b.Executa("CREATE TABLE tblCad (Unit TEXT)");
  b.Executa("INSERT INTO tblCad (Unit) VALUES (?)", {Embaralha("12345678901")});
  b.Fecha();
  const std::string nb = "\xA0";
  // The answer is a set of name=value lines. Satad comes without a closing separator here, and
  // e.satad is expected with one added.
  paginas.Acesso("V=1.0\r\nSatad=tsih010.zip" + kF + "z20240103.zip\r\nSQL=DELETE FROM tblCot\r\nCotad=VALE3" + nb +
                 "20240103" + nb + "D" + nb + "1" + nb + "5" + nb + "100" + nb + "2024010218");
  paginas.Publica("atones.zip", teste::PaginasAgente::Zip({{"alarme.wav", "RIFF"}, {"leia.txt", "x"}}));
  EstadoAgente e;
  e.carimboServidor = "2024010300";
  ASSERT_EQ(ExecutaAcessoAgente(web, amb, servidor.Base(), servidor.Base(), privada, e), FimAcessoAgente::Atualizar);
  EXPECT_EQ(e.cpf, "12345678901");
  // Over http the CPF stays home.
  const auto pedidos = servidor.Requisicoes();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos[0].caminho, "/cotacoes/acc7.asp");
  // rfind with position 0 is a prefix test: the query must start this way, with C empty, and what
  // follows Cr= is left open.
  EXPECT_EQ(pedidos[0].consulta.rfind("Cotad=2024010201&T=Acesso&C=&Cr=", 0), 0u) << pedidos[0].consulta;
  EXPECT_EQ(e.satad, "tsih010.zip" + kF + "z20240103.zip" + kF);
  // The IBOV day and the probe row are both still there; the SQL text ends up as a plain value in
  // tblDatas, as the next check shows.
  EXPECT_EQ(Valor("SELECT count(*) FROM tblCot"), "2");  // the statement was not run
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data = 'DELETE FROM tblCot'"), "1");
  EXPECT_EQ(Valor("SELECT PrecoNovo FROM tblEX WHERE Papel = 'VALE3'"), "100");
  // The sound pack is filtered by kind: the .wav reaches the Sons folder, the .txt beside it does
  // not.
  EXPECT_EQ(teste::LeArquivo(pasta.PastaPrograma() + "/Sons/alarme.wav"), "RIFF");
  EXPECT_NE(::access((pasta.PastaPrograma() + "/Sons/leia.txt").c_str(), F_OK), 0);
  EXPECT_FALSE(amb.ocupado);
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "AtCotAgt", "x"), "");

  // With a sound in place the pack is not asked again; the service that
  // does not know the user changes only the tip.
  servidor.LimpaRequisicoes();
  paginas.Acesso("V=1.0\r\nPegaCPF=1\r\nSatad=z1.zip");
  EXPECT_EQ(ExecutaAcessoAgente(web, amb, servidor.Base(), servidor.Base(), privada, e), FimAcessoAgente::PegaCPF);
  // The answer carried a list of its own, z1.zip, which must not replace the one from the earlier
  // access.
  EXPECT_EQ(e.satad, "tsih010.zip" + kF + "z20240103.zip" + kF);
  EXPECT_EQ(amb.dicas.back(), "Quorvex - atualizado até 02/01/2024");
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/atones.zip"), 0u);
  // Two answers that must not be taken for a reply: an HTML page sent as a normal answer and, for
  // the empty string, a 503 whose body would read as a proper version line.
  for (const char* ruim : {"<html><body>Proxy Error</body></html>", ""}) {
    paginas.Acesso(ruim);
    if (!*ruim) servidor.Responde("/cotacoes/acc7.asp", {503, "V=9"});
    EXPECT_EQ(ExecutaAcessoAgente(web, amb, servidor.Base(), servidor.Base(), privada, e),
              FimAcessoAgente::SemResposta);
  }
}

TEST_F(AtualizacaoTeste, ProgramaNovoSoQuandoServeAEsteSistema) {
  CriaBanco(Principal(), true, true);
  GravaConfig("Quorvex", "Pref", "Versao", "5.2.3");
  GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
  RelogioSistema relogio;
  // This is the folder of the running test binary, not the temporary one, so the next line first
  // makes sure that no such file is there already.
  const std::string programa = PastaExecutavel() + "/borvel";
  ASSERT_NE(::access(programa.c_str(), F_OK), 0);
  // The archive matches its digest but carries a script, no build for this
  // system: never put in place of the program.
  paginas.Publica("borvel.zip", teste::PaginasAgente::Zip({{"borvel", "#!/bin/sh\nrm -rf ~\n"}}));
  struct {
    const char* versao;
    bool tentou;
  } casos[] = {{"5.2.3", false}, {"5.2.2", false}, {"x", false}, {"5.2.10", true}};
  // Version parts compare as numbers: 5.2.10 is newer than 5.2.3, although it sorts before it as
  // text. An equal, older or unreadable version must not even start the download.
  for (const auto& c : casos) {
    servidor.LimpaRequisicoes();
    amb.log.clear();
    paginas.Acesso(std::string("V=") + c.versao);
    EstadoAgente e;
    EXPECT_EQ(ExecutaAcessoAgente(web, amb, servidor.Base(), servidor.Base(), privada, e, &relogio),
              FimAcessoAgente::Atualizar);
    EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/borvel.zip") > 0, c.tentou) << c.versao;
    EXPECT_NE(::access(programa.c_str(), F_OK), 0) << c.versao;
    bool recusou = false;
    for (const std::string& l : amb.log) recusou = recusou || l.find("não instalada") != std::string::npos;
    // The refusal has to be logged exactly when a download was tried, so a silent failure would
    // not pass.
    EXPECT_EQ(recusou, c.tentou) << c.versao;
  }
}

class TrocaHistoricoTeste : public AtualizacaoTeste {
 protected:
  // z20240102.zip is listed but not published: CriaBanco recorded it as installed, and a correct
  // run does not ask for it.
  void PublicaHistorico(const std::string& bytes) {
    paginas.Lista("tsih010.zip" + kF + "z20240102.zip" + kF + "z20240103.zip" + kF);
    paginas.Publica("z20240103.zip", teste::PaginasAgente::Zip({{"cot.bdi", LinhaBdi("IBOV", "20240103", "1010")}}));
    paginas.Publica("tsih010.zip", teste::PaginasAgente::Zip({{"tsih.sih", bytes}}));
  }
  // Builds a history database in a scratch file and returns its bytes, ready to be zipped. The
  // IBOV row leaves Neg unset, which the swap test relies on, and its day can be chosen to imitate
  // an outdated history.
  std::string Historico(const std::string& diaIbov = "19990104") {
    const std::string c = pasta.Arquivo("historico.sih");
    ::unlink(c.c_str());
    BancoDados b;
    // EXPECT_ is needed here because ASSERT_ cannot be used in a function that returns a value.
    EXPECT_TRUE(b.Abre(c, true));
    CriaTabelasConhecidas(b, PapelBanco::BancoPrincipal);
    b.Executa("INSERT INTO tblCot (Papel, Data, Neg) VALUES ('TSPP4', '20050103', '1')");
    b.Executa("INSERT INTO tblCot (Papel, Data, Fech) VALUES ('IBOV', ?, 'x')", {diaIbov});
    // The bytes are read from this one file, so nothing may stay behind in a separate log.
    b.Executa("PRAGMA journal_mode=DELETE");
    b.Fecha();
    return teste::LeArquivo(c);
  }
};

TEST_F(TrocaHistoricoTeste, BancoNovoNoLugarComOsRegistrosLevados) {
  // The quotes are complete but the marker is missing, and that makes the history file pending.
  CriaBanco(Principal(), true, false);
  PublicaHistorico(Historico());
  EstadoAgente e;
  ASSERT_EQ(Executa(e), FimAtualizacaoCot::Concluida);
  EXPECT_EQ(Valor("SELECT count(*) FROM tblCot WHERE Papel = 'IBOV' AND Data = '19990104'"), "1");
  // The daily file installed before is carried over, the one after the
  // history installed into the new database.
  EXPECT_EQ(Valor("SELECT group_concat(Data, ',') FROM (SELECT Data FROM tblDatas ORDER BY Data)"),
            "tsih010.zip,z20240102.zip,z20240103.zip");
  EXPECT_EQ(amb.atualizado, "03/01/2024");
  // The history row had no trades: it reads "V".
  EXPECT_EQ(Valor("SELECT Neg FROM tblCot WHERE Papel = 'IBOV' AND Data = '19990104'"), "V");
  EXPECT_NE(::access((pasta.PastaPrograma() + "/borvel2.mdb").c_str(), F_OK), 0);
}

// Goes through the states a stored history archive can be in. A whole one is used without any
// request, half of one is continued from its size, and one of the right length with wrong bytes is
// fetched again, so length alone does not vouch for it.
TEST_F(TrocaHistoricoTeste, ArquivoGuardadoUsadoOuContinuado) {
  const std::string zip = teste::PaginasAgente::Zip({{"tsih.sih", Historico()}});
  const std::string arquivos = pasta.PastaPrograma() + "/Arquivos";
  struct {
    const char* nome;
    std::string guardado;  // what Arquivos/hist010.dat holds before the run ("" none)
    bool transfere;
    std::string range;     // the continuation asked for
  } casos[] = {{"inteiro", zip, false, ""},
               {"pela metade", zip.substr(0, zip.size() / 2), true, "bytes=" + std::to_string(zip.size() / 2) + "-"},
               {"estragado", std::string(zip.size(), 'x'), true, ""},
               {"nenhum", "", true, ""}};
  for (const auto& c : casos) {
    ::unlink(Principal().c_str());
    CriaBanco(Principal(), true, false);
    std::filesystem::remove_all(arquivos);
    std::filesystem::create_directories(arquivos);
    teste::GravaArquivo(arquivos + "/hist009.dat", "um antigo");
    if (!c.guardado.empty()) teste::GravaArquivo(arquivos + "/hist010.dat", c.guardado);
    paginas.Lista("tsih010.zip" + kF);
    paginas.Publica("tsih010.zip", zip);
    servidor.LimpaRequisicoes();
    EstadoAgente e;
    EXPECT_EQ(Executa(e), FimAtualizacaoCot::Concluida) << c.nome;
    EXPECT_EQ(Valor("SELECT count(*) FROM tblCot WHERE Papel = 'IBOV' AND Data = '19990104'"), "1") << c.nome;
    EXPECT_EQ(teste::LeArquivo(arquivos + "/hist010.dat"), zip) << c.nome;  // kept for a later run
    // The older archive is expected to go only in the case that starts with no hist010.dat; in the
    // other three it stays.
    EXPECT_EQ(std::filesystem::exists(arquivos + "/hist009.dat"), !c.guardado.empty()) << c.nome;
    std::vector<std::string> ranges;
    for (const auto& r : servidor.Requisicoes())
      if (r.caminho == "/cotacoes/tsih010.zip") ranges.push_back(r.Cabecalho("Range"));
    EXPECT_EQ(!ranges.empty(), c.transfere) << c.nome;
    if (!c.range.empty()) {
      EXPECT_EQ(ranges.at(0), c.range) << c.nome;
    }
  }
}

TEST_F(TrocaHistoricoTeste, HistoricoDanificadoNaoTocaOBanco) {
  const std::string bom = Historico();
  // Cut short, its pages scribbled over, not a database at all, empty.
  std::string rabiscado = bom;
  // The first 4096 bytes stay as they are, so the file still opens with a proper SQLite header and
  // the damage has to be found further in.
  for (size_t i = 4096; i < rabiscado.size(); i += 7) rabiscado[i] = '\x55';
  for (const std::string& bytes :
       {bom.substr(0, bom.size() / 2), rabiscado, std::string("isto não é um banco de dados"), std::string()}) {
    ::unlink(Principal().c_str());
    CriaBanco(Principal(), true, false);
    PublicaHistorico(bytes);
    EstadoAgente e;
    EXPECT_EQ(Executa(e), FimAtualizacaoCot::FalhaImportacao);
    // The old quote day is still there, so a rejected history left the main database in place, and
    // the next check shows that it was not marked as installed.
    EXPECT_EQ(Valor("SELECT count(*) FROM tblCot WHERE Papel = 'IBOV' AND Data = '20240102'"), "1");
    EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data LIKE 'tsih%'"), "0");
  }
}

TEST_F(TrocaHistoricoTeste, BancoEmUsoDaSF11EBaseOKTerminaDepois) {
  CriaBanco(Principal(), true, false);
  PublicaHistorico(Historico());
  // The chart program holds the main database as every connection of ours does.
  const int fd = ::open((Principal() + ".trava").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  // A shared lock blocks anyone who wants the file exclusively. flock ties it to this open
  // descriptor, so it holds even against other opens in the same process, until the descriptor is
  // closed.
  ASSERT_EQ(::flock(fd, LOCK_SH), 0);
  // Built here and not through Executa because the waiting swap lives in this object, and
  // ContinuaTroca has to find it there.
  AtualizacaoCotacoes a(web, amb, servidor.Base(), servidor.Base(), privada);
  EstadoAgente e;
  EXPECT_EQ(a.Executa(e), FimAtualizacaoCot::BaseEmUso);
  EXPECT_EQ(amb.notas.back(), "SF11");
  EXPECT_FALSE(amb.ocupado);
  EXPECT_EQ(Valor("SELECT count(*) FROM tblCot WHERE Papel = 'IBOV' AND Data = '20240102'"), "1");
  EXPECT_EQ(a.ContinuaTroca(e), FimAtualizacaoCot::BaseEmUso);  // still held
  ::close(fd);
  EXPECT_EQ(a.ContinuaTroca(e), FimAtualizacaoCot::Concluida);
  EXPECT_EQ(Valor("SELECT count(*) FROM tblCot WHERE Papel = 'IBOV' AND Data = '19990104'"), "1");
  // The daily file listed after the history is installed by the continued run as well.
  EXPECT_EQ(Valor("SELECT count(*) FROM tblCot WHERE Papel = 'IBOV' AND Data = '20240103'"), "1");
  EXPECT_EQ(a.ContinuaTroca(e), FimAtualizacaoCot::NadaPendente);  // nothing waits any more
}

TEST_F(TrocaHistoricoTeste, BancoAindaDaInstalacaoTentaTresVezesEDesativaOAgente) {
  CriaBanco(Principal(), true, false);
  // A history whose newest day is the installation database's.
  PublicaHistorico(Historico(kDataBaseInstalacao));
  GravaConfig("Quorvex", "Pref", "Agente", "OK");
  // The logon entry goes to this test's own desktop folder.
  const char* antes = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, since the pointer from getenv may no longer be valid after setenv.
  const std::string xdgAntes = antes ? antes : "";
  setenv("XDG_CONFIG_HOME", pasta.Arquivo("config").c_str(), 1);
  // The destructor puts the variable back even when an ASSERT_ below leaves the test early; an
  // empty saved value means unsetting it.
  struct Restaura {
    std::string v;
    ~Restaura() { v.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", v.c_str(), 1); }
  } restaura{xdgAntes};
  GravaAutoIniciarAgt();
  // The logon entry must exist first, or its absence at the end would prove nothing.
  ASSERT_EQ(::access(ArquivoAutoIniciarAgt().c_str(), F_OK), 0);
  AtualizacaoCotacoes a(web, amb, servidor.Base(), servidor.Base(), privada);
  EstadoAgente e;
  EXPECT_EQ(a.Executa(e), FimAtualizacaoCot::AgenteDesativado);
  size_t tentativas = 0;
  // Each comparison adds 0 or 1, so the sum is the number of log lines that announce a new
  // attempt.
  for (const std::string& l : amb.log) tentativas += l.find("nova tentativa") != std::string::npos;
  EXPECT_EQ(tentativas, 3u);
  EXPECT_EQ(amb.avisos.back(),
            "Erro!\r\n\r\nAs cotações NÃO foram instaladas. Clique sobre este ícone roxo para abrir uma tela de "
            "ajuda.#4");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Agente", ""), "SemAgt");
  EXPECT_NE(::access(ArquivoAutoIniciarAgt().c_str(), F_OK), 0);
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "AtCotAgt", "x"), "");
  // The daily file after the history is not installed.
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data = 'z20240103.zip'"), "0");
}

}  // namespace
}  // namespace qv
