// The login reply reader: every text is one of the forms; a success has a
// token and a host of their forms and no field that would break the session
// hand-over; a text that is no login names a bad spot inside it; what the
// writer makes of a reading reads the same.
#include "app/resposta_login.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "1", "0", "0#joao#abc123", "CPF invalido", "Acesso invalido", "Erro", "abcdefTOK#host_rota#8080#ex#tra*joao",
    "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\ntok#h#1#x", "HTTP/1.1 500 Erro\r\n\r\n<p>#</p>",
    "<html><body style=\"color:#333\">Servidor em manuten\xe7\xe3o</body></html>", "a-b.c_d~9#10.0.0.1#65535#",
    "tok#srv-1.exemplo.com.br_r#80#x y#z*joao",
};

namespace {

bool Limpo(const std::string& t, const char* proibidos) { return t.find_first_of(proibidos) == std::string::npos; }

bool SoCom(const std::string& t, const char* permitidos) {
  for (char c : t)
    if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9') &&
        std::string_view(permitidos).find(c) == std::string_view::npos)
      return false;
  return true;
}

bool Imprimivel(const std::optional<std::string>& t) {
  for (char c : t.value_or(""))
    if (c < 0x20 || c > 0x7E || c == ',') return false;
  return true;
}

// Dot-separated labels, none empty, none beginning or ending in "-", each
// of at most 63 characters; 253 in all.
bool HostValido(const std::string& h) {
  if (h.empty() || h.size() > 253 || !SoCom(h, "-.")) return false;
  size_t inicio = 0;
  while (true) {
    const size_t ponto = h.find('.', inicio);
    const std::string rotulo = h.substr(inicio, ponto - inicio);
    if (rotulo.empty() || rotulo.size() > 63 || rotulo.front() == '-' || rotulo.back() == '-') return false;
    if (ponto == std::string::npos) return true;
    inicio = ponto + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using qv::TipoRespostaLogin;
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::RespostaLogin r = qv::LeRespostaLogin(texto);
  const qv::SucessoLogin& s = r.sucesso;
  if (r.tipo == TipoRespostaLogin::Sucesso) {
    if (s.token.empty() || !SoCom(s.token, "-._~") || !HostValido(s.host)) std::abort();
    if (s.porta && (s.porta->empty() || s.porta->size() > 5 || !SoCom(*s.porta, "") ||
                    std::stoi(*s.porta) < 1 || std::stoi(*s.porta) > 65535))
      std::abort();
    if (!Imprimivel(s.rota) || !Imprimivel(s.extra) || !Imprimivel(s.login)) std::abort();
  }
  if ((r.tipo == TipoRespostaLogin::Invalida || r.tipo == TipoRespostaLogin::Defeituosa) &&
      (r.erro > texto.size() || r.motivo.empty()))
    std::abort();
  if ((r.tipo == TipoRespostaLogin::Vazia) != texto.empty()) std::abort();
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
