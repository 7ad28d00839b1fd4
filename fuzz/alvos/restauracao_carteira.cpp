// The portfolio restore's readers (a backup file, a zip archive, the
// database inside either): whatever the chosen file holds, a restore that
// fails leaves the current portfolio byte for byte as it was and no work
// folder behind, and one that succeeds leaves a sound portfolio database.
// The first byte of the input picks a ".zip" or a ".bku" name.
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/banco_dados.h"
#include "portfolio/backup_carteira.h"

namespace {

namespace fs = std::filesystem;

// Kept in a plain buffer: the clean-up at exit runs after the strings of
// this file are gone.
char gPasta[] = "/tmp/fuzz-restauracao-XXXXXX";

const std::string& Pasta() {
  static const std::string p = [] {
    if (!::mkdtemp(gPasta)) std::abort();
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(gPasta, ec);
    });
    return std::string(gPasta);
  }();
  return p;
}

std::string Le(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Grava(const std::string& caminho, const std::string& bytes) {
  std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// A small portfolio database (512-byte pages) holding one operation.
std::string Banco(const std::string& ativo) {
  const std::string caminho = Pasta() + "/semente.mdb";
  fs::remove(caminho);
  qv::BancoDados b;
  if (!b.Abre(caminho, true)) std::abort();
  b.Executa("PRAGMA page_size = 512");
  b.Executa("VACUUM");
  for (const char* sql :
       {"CREATE TABLE tblCart (AN INTEGER, Carteira INTEGER, Ativo TEXT, Data1 TEXT, Result TEXT)",
        "CREATE TABLE tblAplic (Carteira INTEGER, Data TEXT, Valor TEXT, Aplic INTEGER)",
        "CREATE TABLE tblCorret (Corretora TEXT, CorretReal TEXT, CorretPerc TEXT, Ativo INTEGER)",
        "CREATE TABLE tblOpcoes (EmolDT TEXT, EmolN TEXT, IRDT TEXT, IRN TEXT, LimiteIR TEXT)",
        "CREATE TABLE tblCarteira (Codigo INTEGER, Carteira TEXT)"})
    b.Executa(sql);
  b.Executa("INSERT INTO tblCart (AN, Carteira, Ativo) VALUES (1, 0, ?)", {ativo});
  b.FechaConsolidado();
  const std::string bytes = Le(caminho);
  fs::remove(caminho);
  return bytes;
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& membros) {
  const std::string caminho = Pasta() + "/semente.zip";
  fs::remove(caminho);
  int erro = 0;
  zip_t* za = zip_open(caminho.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  if (!za) std::abort();
  for (const auto& [nome, conteudo] : membros) {
    zip_source_t* src = zip_source_buffer(za, conteudo.data(), conteudo.size(), 0);
    zip_file_add(za, nome.c_str(), src, ZIP_FL_ENC_UTF_8);
  }
  zip_close(za);
  const std::string bytes = Le(caminho);
  fs::remove(caminho);
  return bytes;
}

}  // namespace

extern const std::vector<std::string> kSementesFuzz = [] {
  const std::string backup = Banco("BACKUP4");
  return std::vector<std::string>{"b" + backup, "z" + Zip({{"pasta/borcart.mdb", backup}}),
                                  "z" + Zip({{"../borcart.mdb", backup}}), "z" + Zip({{"leia.txt", "x"}}),
                                  "bSQLite format 3"};
}();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static const std::string atual = Banco("ATUAL3");
  const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
  const std::string home = Pasta() + "/home";
  const std::string banco = home + "/borcart.mdb";
  const std::string pastaBackup = home + "/Backup";
  fs::remove_all(home);
  fs::create_directories(pastaBackup);
  Grava(banco, atual);
  const bool zip = !entrada.empty() && entrada[0] == 'z';
  const std::string escolhido = Pasta() + (zip ? "/escolhido.ZIP" : "/escolhido.bku");
  Grava(escolhido, entrada.empty() ? entrada : entrada.substr(1));

  const qv::DataHora agora{2026, 12, 19, 18, 0, 0, 0};
  qv::Restauracao r = qv::PreparaRestauracao(escolhido, pastaBackup, agora, 1 << 20);
  if (r.Ok()) qv::InstalaRestauracao(r, banco, pastaBackup, agora);
  qv::DescartaRestauracao(r);
  if (fs::exists(pastaBackup + "/" + qv::NomePastaRestauracao(agora))) std::abort();
  if (r.Ok()) {
    if (!qv::VerificaBancoCarteira(banco)) std::abort();
  } else {
    if (Le(banco) != atual || !fs::is_empty(pastaBackup)) std::abort();
    if (qv::MensagemFalhaRestauracao(r).empty()) std::abort();
  }
  return 0;
}
