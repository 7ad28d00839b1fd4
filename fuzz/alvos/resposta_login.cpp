// The login reply reader: every text is one of the forms; a success has a
// token and a host; what the writer makes of a reading reads the same.
#include "app/resposta_login.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "1", "0", "0#joao#abc123", "CPF invalido", "Acesso invalido", "Erro", "abcdefTOK#host_rota#8080#ex#tra*joao",
    "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\ntok#h#1#x", "HTTP/1.1 500 Erro\r\n\r\n<p>#</p>",
};

namespace {

bool Limpo(const std::string& t, const char* proibidos) { return t.find_first_of(proibidos) == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using qv::TipoRespostaLogin;
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::RespostaLogin r = qv::LeRespostaLogin(texto);
  if (r.tipo == TipoRespostaLogin::Sucesso && (r.sucesso.token.empty() || r.sucesso.host.empty())) std::abort();
  if ((r.tipo == TipoRespostaLogin::Falha || r.tipo == TipoRespostaLogin::Defeituosa) && r.erro > texto.size())
    std::abort();
  (void)qv::TokenDaSessao(r.sucesso.token);
  if (r.tipo == TipoRespostaLogin::Sucesso && Limpo(r.sucesso.host, "#*_") &&
      Limpo(r.sucesso.rota.value_or(""), "#*") && Limpo(r.sucesso.porta.value_or(""), "#*") &&
      Limpo(r.sucesso.extra.value_or(""), r.sucesso.porta ? "*" : "#*") && Limpo(r.sucesso.token, "#*") &&
      Limpo(r.sucesso.login.value_or(""), "*") && !r.sucesso.token.starts_with("0#") &&
      r.sucesso.token != "0" && r.sucesso.token != "1" && !r.sucesso.token.starts_with("HTTP/")) {
    const qv::RespostaLogin volta = qv::LeRespostaLogin(qv::EscreveRespostaLogin(r));
    if (volta.tipo != r.tipo || volta.sucesso.token != r.sucesso.token || volta.sucesso.host != r.sucesso.host ||
        volta.sucesso.rota != r.sucesso.rota || volta.sucesso.porta != r.sucesso.porta ||
        volta.sucesso.extra != r.sucesso.extra || volta.sucesso.login != r.sucesso.login)
      std::abort();
  }
  return 0;
}
