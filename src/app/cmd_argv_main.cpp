#include "app/cmd_argv_main.h"

#include "app/divide_linha.h"
#include "app/entrada.h"
#include "app/texto_sessao.h"
#include "common/entrega_sessao.h"
#include "platform/numeros.h"
#include "common/sessao.h"

namespace qv {

ArgumentosJanela CmdArgv_Main(const std::vector<std::string>& argumentos) {
  ArgumentosJanela r;
  // The process's argument array as the splitter gives it, its executable
  // name first.
  const std::vector<std::string> campos = ArgumentosDaLinha(
      NomeArquivoPrograma(argumentos.empty() ? std::string() : argumentos[0]), LinhaDosArgumentos(argumentos));
  if (campos.size() < 2) return r;
  const std::string& arg = campos[1];
  const size_t virgula = arg.find(',');
  if (virgula == std::string::npos || arg.find(',', virgula + 1) != std::string::npos) return r;
  auto n = LeInteiro(std::string_view(arg).substr(0, virgula));
  const std::string chave = arg.substr(virgula + 1);
  if (!n || *n < 1 || *n > 99 || chave.empty()) return r;
  r.NumJanela = static_cast<int>(*n);
  r.ArgJanela = chave;
  r.textoSessao = TomaEntrega(chave);
  if (!r.textoSessao.empty()) AplicaTextoSessao(r.textoSessao, SessaoAtual());
  return r;
}

}  // namespace qv
