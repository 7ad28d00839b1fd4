// The robot logs in the day folder and the requests to the e-mail sender.
#include <filesystem>

#include "robos/passo_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

// An outside piece of a file name (the code name) holds no folder
// separator and no "..".
std::string NomeSeguro(std::string nome) {
  for (char& c : nome)
    if (c == '/' || c == '\\' || c == '\0') c = '-';
  for (size_t q; (q = nome.find("..")) != std::string::npos;) nome.replace(q, 2, "-");
  return nome;
}

}  // namespace

std::string PastaLogDiaVX(const ContextoRobosVX& c, const DataHora& agora, bool cria) {
  const std::string pasta = c.pastaPrograma + "/Ordens/Robo/" + DiaAMD(agora);
  if (cria) {
    std::error_code erro;
    std::filesystem::create_directories(pasta, erro);
  }
  return pasta;
}

void GravaLogVX(PassoVX& p, const std::string& nomeArquivo, const std::string& texto, bool abrir) {
  p.s.arquivos.push_back({PastaLogDiaVX(p.c, p.agora, false) + "/" + NomeSeguro(nomeArquivo), texto, abrir});
}

void PedeEmailVX(PassoVX& p, std::string tipo, std::string papel, std::string precoCentavos, std::string mensagem) {
  p.s.emails.push_back({std::move(tipo), std::move(papel), std::move(precoCentavos),
                        TrocaVX(std::move(mensagem), " ", "\xC2\xA0")});
}

}  // namespace qv
