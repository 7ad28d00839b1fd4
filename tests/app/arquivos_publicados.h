#pragma once
// The stand-in site's program archives for the launcher's tests: a zip of
// the given members under /cotacoes/<nome>, with its SHA-256 digest beside
// it, and stand-in programs that record how they were started.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/sha256.h"
#include "platform/compacta_zip.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv::teste {

// A stand-in program: records its arguments in "<its name>.args" beside it
// (whole when it appears).
inline std::string ScriptPrograma(const std::string& marca) {
  return "#!/bin/sh\n# " + marca + "\nprintf '%s' \"$*\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
}

// Publishes an archive with these members, with its digest (or the given
// digest text) beside it.
inline void PublicaArquivo(ServidorWebTeste& servidor, PastaTemporaria& pasta, const std::string& nome,
                           const std::vector<std::pair<std::string, std::string>>& membros,
                           std::optional<std::string> digest = std::nullopt) {
  namespace fs = std::filesystem;
  const std::string origem = pasta.Arquivo("membros-" + nome);
  fs::remove_all(origem);
  fs::create_directories(origem);
  for (const auto& [m, bytes] : membros) {
    fs::create_directories(fs::path(origem + "/" + m).parent_path());
    GravaArquivo(origem + "/" + m, bytes);
  }
  const std::string zip = pasta.Arquivo(nome);
  fs::remove(zip);
  ASSERT_TRUE(AdicionaPastaAoZip(zip, origem).sucesso);
  const std::string bytes = LeArquivo(zip);
  RespostaRoteiro r;
  r.corpo = bytes;
  servidor.Responde("/cotacoes/" + nome, r);
  r.corpo = digest.value_or(CalculaSHA256(bytes) + "  " + nome + "\n");
  servidor.Responde("/cotacoes/" + nome + ".sha256", r);
}

}  // namespace qv::teste
