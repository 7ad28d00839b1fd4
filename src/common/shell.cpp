/*
 * Chooses how a target is opened: web and mail addresses go straight to AbreDocumento, an existing
 * executable file to IniciaPrograma, and other existing paths to AbreDocumento. Refusals and
 * exceptions both come back as false.
 */
#include "common/shell.h"

#include "platform/execucao.h"
#include "platform/textos.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

bool ComecaSemCaixa(std::string_view texto, std::string_view prefixo) {
  return IguaisSemCaixa(texto.substr(0, prefixo.size()), prefixo);
}

bool VerboAbrir(std::string_view verbo) {
  return verbo.empty() || (IguaisSemCaixa(verbo, "open"));
}

}  // namespace

bool ExecutaShell(std::string_view alvo, std::string_view verbo, std::string_view parametros,
                  int /*modoExibicao*/) {
  try {
    // c_str() would end at an embedded NUL, so stat and the start would work on a shorter path
    // than the one given.
    if (!VerboAbrir(verbo) || alvo.empty() || alvo.find('\0') != std::string_view::npos) return false;
    const std::string caminho(alvo);
    if (ComecaSemCaixa(alvo, "http://") || ComecaSemCaixa(alvo, "https://") || ComecaSemCaixa(alvo, "mailto:"))
      return AbreDocumento(caminho);

    struct stat info {};
    if (::stat(caminho.c_str(), &info) != 0) return false;
    // Folders commonly carry the execute permission too; S_ISREG keeps them on the document road.
    if (S_ISREG(info.st_mode) && ::access(caminho.c_str(), X_OK) == 0) {
      std::vector<std::string> args;
      if (!parametros.empty()) args.emplace_back(parametros);
      return IniciaPrograma(caminho, args) != 0;
    }
    return AbreDocumento(caminho);
  } catch (...) {
    return false;
  }
}

bool AbreArquivo(std::string_view caminho, int modoExibicao) {
  return ExecutaShell(caminho, "Open", "0", modoExibicao);
}

}  // namespace qv
