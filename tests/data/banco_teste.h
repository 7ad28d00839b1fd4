#pragma once
// Fixture pieces shared by the database tests of this folder.
#include "data/con_db.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "servidor_web/servidor_web_teste.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>
#include "support/relogio_teste.h"

namespace qv::teste {

// The bytes of a valid database with the known tables and, when given, one
// tblPapel row whose description marks where it came from.
inline std::string BytesDeBanco(const std::string& pastaTrabalho, PapelBanco papel, const std::string& marca) {
  static int n = 0;
  const std::string caminho = pastaTrabalho + "/modelo" + std::to_string(++n) + ".sqlite";
  {
    BancoDados banco;
    EXPECT_TRUE(banco.Abre(caminho, true));
    CriaTabelasConhecidas(banco, papel);
    if (!marca.empty()) {
      if (papel == PapelBanco::BancoCarteira || papel == PapelBanco::BancoSuporte)
        banco.Executa("INSERT INTO tblSugest (Papel, Descr) VALUES ('X', ?)", {marca});
      else
        banco.Executa("INSERT INTO tblPapel (Papel, Descricao) VALUES ('X', ?)", {marca});
    }
  }
  return LeArquivo(caminho);
}

inline std::string ZipCom(const std::vector<std::pair<std::string, std::string>>& membros) {
  zip_source_t* destino = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(destino);
  zip_t* za = zip_open_from_source(destino, ZIP_TRUNCATE, nullptr);
  // libzip reads the members' bytes only at close.
  for (const auto& [nome, bytes] : membros) {
    zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    zip_file_add(za, nome.c_str(), src, ZIP_FL_OVERWRITE);
  }
  zip_close(za);
  std::string saida;
  zip_source_open(destino);
  zip_source_seek(destino, 0, SEEK_END);
  const zip_int64_t tamanho = zip_source_tell(destino);
  zip_source_seek(destino, 0, SEEK_SET);
  saida.resize(static_cast<size_t>(tamanho));
  zip_source_read(destino, saida.data(), static_cast<zip_uint64_t>(tamanho));
  zip_source_close(destino);
  zip_source_free(destino);
  return saida;
}

// A program folder and settings in a temporary folder, SitePrincipal pointed
// at a local stand-in that answers 404 unless scripted, and the waits and the
// program end of ConDB recorded instead of done (the fixture is the program
// its ConDB calls are handed).
class BancoFixture : public ::testing::Test, public ProgramaDoBanco {
 protected:
  void SetUp() override {
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
  }
  void Espera(int ms) override { esperas.push_back(ms); }
  void EncerraPrograma() override { ++encerramentos; }
  bool MegaHistMarcado() override { return megaHist; }
  Dialogos& Caixas() override { return roteiro; }
  const Relogio& RelogioDoPrograma() const override { return RelogioDaMaquina(); }
  void TearDown() override {
    FechaDB();
    FechaSup();
    FechaCart();
    FechaCart2();
  }
  std::string Home(const std::string& rel) const { return pasta.PastaPrograma() + "/" + rel; }

  PastaTemporaria pasta;
  ServidorWebTeste servidor;
  DialogosRoteiro roteiro;
  bool megaHist = false;
  std::vector<int> esperas;
  int encerramentos = 0;
};

}  // namespace qv::teste
