#include "app/backup_geral.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <zip.h>

namespace qv {
namespace {

namespace fs = std::filesystem;
using teste::GravaArquivo;
using teste::LeArquivo;
using teste::PastaTemporaria;

// Every member of an archive with its bytes ("" for folders); empty when it
// cannot be opened.
std::map<std::string, std::string> Membros(const std::string& arquivo) {
  std::map<std::string, std::string> membros;
  int erro = 0;
  zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (!zip) return membros;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, i, 0, &st);
    std::string bytes(st.size, '\0');
    if (zip_file_t* f = zip_fopen_index(zip, i, 0)) {
      zip_fread(f, bytes.data(), bytes.size());
      zip_fclose(f);
    }
    membros[st.name] = bytes;
  }
  zip_close(zip);
  return membros;
}

TEST(BackupGeral, ArquivoLevaAPastaInteiraMenosEleMesmoELinks) {
  PastaTemporaria pasta;
  const std::string arquivos = CaminhoPrograma("Arquivos");
  fs::create_directories(arquivos + "/Layout");
  fs::create_directories(arquivos + "/vazia");
  GravaArquivo(arquivos + "/Janelas 1.jan", "GrafAbertConfig=1=;=0_0_6000_9000|;|");
  GravaArquivo(arquivos + "/Layout/padrão.zbl", std::string("binário\0\xff", 10));
  GravaArquivo(pasta.Arquivo("segredo.txt"), "fora da pasta");
  fs::create_symlink(pasta.Arquivo("segredo.txt"), arquivos + "/atalho.txt");
  fs::create_directory_symlink(pasta.Caminho(), arquivos + "/atalho_pasta");

  ASSERT_TRUE(BackupGeral(arquivos));
  EXPECT_EQ(ArquivoBackupGeral(), arquivos + "/backup_geral.zip");
  auto membros = Membros(ArquivoBackupGeral());
  EXPECT_EQ(membros, (std::map<std::string, std::string>{
                         {"Janelas 1.jan", "GrafAbertConfig=1=;=0_0_6000_9000|;|"},
                         {"Layout/", ""},
                         {"Layout/padrão.zbl", std::string("binário\0\xff", 10)},
                         {"vazia/", ""},
                     }));

  // A second backup adds to the archive: changed files replaced, files
  // removed since then kept, the archive never inside itself.
  GravaArquivo(arquivos + "/Janelas 1.jan", "novo");
  fs::remove(arquivos + "/Layout/padrão.zbl");
  GravaArquivo(arquivos + "/Planilha.xls", "x");
  ASSERT_TRUE(BackupGeral(arquivos));
  membros = Membros(ArquivoBackupGeral());
  EXPECT_EQ(membros.size(), 5u);
  EXPECT_EQ(membros["Janelas 1.jan"], "novo");
  EXPECT_EQ(membros["Planilha.xls"], "x");
  EXPECT_EQ(membros.count("Layout/padrão.zbl"), 1u);
  EXPECT_EQ(membros.count("backup_geral.zip"), 0u);
}

TEST(BackupGeral, Falhas) {
  PastaTemporaria pasta;
  // No such folder.
  EXPECT_FALSE(BackupGeral(CaminhoPrograma("Arquivos/nao_existe")));
  // An archive path holding something that is not a zip stays as it was.
  const std::string outra = pasta.Arquivo("outra");
  fs::create_directories(outra);
  GravaArquivo(outra + "/a.txt", "a");
  fs::create_directories(CaminhoPrograma("Arquivos"));
  GravaArquivo(ArquivoBackupGeral(), "<html>não é zip</html>");
  EXPECT_FALSE(BackupGeral(outra));
  EXPECT_EQ(LeArquivo(ArquivoBackupGeral()), "<html>não é zip</html>");
  // With the archive elsewhere, another folder is backed up whole.
  fs::remove(ArquivoBackupGeral());
  EXPECT_TRUE(BackupGeral(outra));
  EXPECT_EQ(Membros(ArquivoBackupGeral()), (std::map<std::string, std::string>{{"a.txt", "a"}}));
}

void PreencheConfig() {
  GravaConfig("Quorvex", "Pref", "Versao", "1.2.3");
  GravaConfig("Quorvex", "GrafAbert", "1", "123");
  GravaConfig("BorvelAgt", "Config", "Inicia", "S");
  GravaConfig("ApoioZQ-1", "Fila", "1", "http://x");
}

const char* const kPergunta =
    "Esta ação fará com que todas as configurações do Quorvex\r\n"
    "sejam apagadas e voltem à sua configuração inicial.\r\n\r\n"
    "Deseja continuar (o gráfico será fechado)?";

TEST(RestauraConfig, RespostaNaoNaoMudaNada) {
  PastaTemporaria pasta;
  PreencheConfig();
  DialogosRoteiro roteiro;
  roteiro.RespondeMensagem(RespostaMsg::Nao);
  bool encerrou = false;
  EXPECT_FALSE(RestauraConfig(roteiro, [&] { encerrou = true; }));
  EXPECT_FALSE(encerrou);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, kPergunta);
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Pergunta");
  EXPECT_EQ(roteiro.Mostrados()[0].botoes, BotoesMsg::SimNao);
  EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Pergunta);
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Versao"), "1.2.3");
  EXPECT_EQ(LeConfig("BorvelAgt", "Config", "Inicia"), "S");
}

TEST(RestauraConfig, RespostaSimApagaAsConfiguracoesEChamaOProgramaDeFechamento) {
  PastaTemporaria pasta;
  PreencheConfig();
  const std::string fecha = CaminhoPrograma("fzqn.exe");
  const std::string marca = pasta.Arquivo("fzqn_rodou");
  // Written whole under another name and then renamed: the test reads it as soon as it appears.
  GravaArquivo(fecha, "#!/bin/sh\nprintf '%s' \"$*\" > '" + marca + ".tmp' && mv '" + marca + ".tmp' '" + marca + "'\n");
  ::chmod(fecha.c_str(), 0755);

  DialogosRoteiro roteiro;
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  int encerrou = 0;
  EXPECT_TRUE(RestauraConfig(roteiro, [&] { ++encerrou; }));
  EXPECT_EQ(encerrou, 1);
  EXPECT_FALSE(roteiro.HouveInesperado());
  ASSERT_EQ(roteiro.Mostrados().size(), 2u);
  const std::string& aviso = roteiro.Mostrados()[1].texto;
  const std::string inicio =
      "Configuração inicial restaurada com sucesso.\r\n\r\n"
      "Uma cópia das configurações anteriores foi guardada em:\r\n";
  ASSERT_EQ(aviso.rfind(inicio, 0), 0u) << aviso;
  EXPECT_EQ(roteiro.Mostrados()[1].titulo, "Sucesso");
  EXPECT_EQ(roteiro.Mostrados()[1].icone, IconeMsg::Informacao);

  EXPECT_TRUE(ListaConfig("Quorvex", "Pref").empty());
  EXPECT_TRUE(ListaConfig("Quorvex", "GrafAbert").empty());
  EXPECT_TRUE(ListaConfig("BorvelAgt", "Config").empty());
  EXPECT_EQ(LeConfig("ApoioZQ-1", "Fila", "1"), "http://x");  // not the program's own application

  // The copy the user was told of sits beside the store, private, and holds
  // every value the restore wiped.
  const std::string copia = aviso.substr(inicio.size());
  EXPECT_EQ(fs::path(copia).parent_path(), fs::path(ArquivoConfig()).parent_path());
  EXPECT_EQ(fs::path(copia).filename().string().rfind(fs::path(ArquivoConfig()).filename().string() +
                                                          ".antes-de-restaurar-",
                                                      0),
            0u);
  struct stat st {};
  ASSERT_EQ(::stat(copia.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ArmazemConfig guardado(copia);
  EXPECT_EQ(guardado.LeConfig("Quorvex", "Pref", "Versao"), "1.2.3");
  EXPECT_EQ(guardado.LeConfig("Quorvex", "GrafAbert", "1"), "123");
  EXPECT_EQ(guardado.LeConfig("BorvelAgt", "Config", "Inicia"), "S");

  for (int i = 0; i < 500 && !fs::exists(marca); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(LeArquivo(marca), "0");
}

TEST(RestauraConfig, SemCopiaNadaEApagado) {
  PastaTemporaria pasta;
  PreencheConfig();
  // A disk that takes no more bytes: the copy cannot be written.
  rlimit antes {};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit pouco = antes;
  pouco.rlim_cur = 512;
  ::setrlimit(RLIMIT_FSIZE, &pouco);
  DialogosRoteiro roteiro;
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  bool encerrou = false;
  const bool restaurou = RestauraConfig(roteiro, [&] { encerrou = true; });
  ::setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinal);
  EXPECT_FALSE(restaurou);
  EXPECT_FALSE(encerrou);
  ASSERT_EQ(roteiro.Mostrados().size(), 2u);
  EXPECT_EQ(roteiro.Mostrados()[1].texto,
            "Não foi possível guardar uma cópia das configurações atuais.\r\nNada foi apagado.");
  EXPECT_EQ(roteiro.Mostrados()[1].icone, IconeMsg::Critico);
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Versao"), "1.2.3");
  EXPECT_EQ(LeConfig("BorvelAgt", "Config", "Inicia"), "S");
  // No half-written copy is left behind.
  for (const auto& e : fs::directory_iterator(fs::path(ArquivoConfig()).parent_path()))
    EXPECT_EQ(e.path().filename().string().find("antes-de-restaurar"), std::string::npos) << e.path();
}

QV_PROCESSO_FILHO(restaura_config) {
  DialogosRoteiro roteiro;
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  RestauraConfig(roteiro);
  return 3;  // not reached: the process ends inside
}

TEST(RestauraConfig, OProcessoTerminaNaHora) {
  PastaTemporaria pasta;
  PreencheConfig();
  EXPECT_EQ(teste::EsperaFilho(teste::IniciaFilho("restaura_config")), 0);
  EXPECT_TRUE(ListaConfig("Quorvex", "Pref").empty());
}

}  // namespace
}  // namespace qv
