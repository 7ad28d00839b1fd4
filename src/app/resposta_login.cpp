#include "app/resposta_login.h"

#include "platform/resposta_bruta.h"

#include <charconv>

namespace qv {
namespace {

RespostaLogin Falha(size_t onde, std::string motivo, TipoRespostaLogin tipo = TipoRespostaLogin::Invalida) {
  RespostaLogin r;
  r.tipo = tipo;
  r.erro = onde;
  r.motivo = std::move(motivo);
  return r;
}

RespostaLogin DoTipo(TipoRespostaLogin tipo) {
  RespostaLogin r;
  r.tipo = tipo;
  return r;
}

bool LetraOuDigito(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The offset of the first character of `t` that `aceito` refuses, npos
// when there is none.
template <typename F>
size_t PrimeiroRecusado(std::string_view t, F aceito) {
  for (size_t i = 0; i < t.size(); ++i)
    if (!aceito(t[i])) return i;
  return std::string_view::npos;
}

size_t TokenRecusado(std::string_view t) {
  return PrimeiroRecusado(t, [](char c) { return LetraOuDigito(c) || c == '-' || c == '.' || c == '_' || c == '~'; });
}

// Route, extra field and login: passed on as they come, but through the
// comma-joined hand-over.
size_t TextoLivreRecusado(std::string_view t) {
  return PrimeiroRecusado(t, [](char c) { return c >= 0x20 && c <= 0x7E && c != ','; });
}

// The first spot where `t` stops being a host name or IPv4 address; npos
// when it is one. An empty text fails at 0.
size_t HostRecusado(std::string_view t) {
  constexpr size_t kMaxHost = 253, kMaxRotulo = 63;
  if (t.empty()) return 0;
  size_t inicio = 0;
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i == kMaxHost && i < t.size()) return i;
    const bool fimRotulo = i == t.size() || t[i] == '.';
    if (!fimRotulo) {
      if (!LetraOuDigito(t[i]) && t[i] != '-') return i;
      if (t[i] == '-' && i == inicio) return i;
      if (i - inicio == kMaxRotulo) return i;
      continue;
    }
    if (i == inicio) return i;                 // an empty label
    if (t[i - 1] == '-') return i - 1;         // a label ending in "-"
    inicio = i + 1;
  }
  return std::string_view::npos;
}

bool PortaValida(std::string_view t) {
  if (t.empty() || t.size() > 5 || PrimeiroRecusado(t, [](char c) { return c >= '0' && c <= '9'; }) != t.npos)
    return false;
  int v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v >= 1 && v <= 65535;
}

// The success form, `corpo` holding a "#" and starting at `base` of what
// was received.
RespostaLogin LeSucesso(std::string_view corpo, size_t base) {
  RespostaLogin r = DoTipo(TipoRespostaLogin::Sucesso);
  SucessoLogin& s = r.sucesso;
  const size_t estrela = corpo.find('*');
  const std::string_view campos = corpo.substr(0, estrela);
  const size_t p1 = campos.find('#');
  // The "#" came after the login's "*": no host field at all.
  if (p1 == std::string_view::npos) return Falha(base + campos.size(), "servidor ausente");
  const std::string_view token = campos.substr(0, p1);
  std::string_view host = campos.substr(p1 + 1);
  size_t ondeExtra = std::string_view::npos, ondePorta = std::string_view::npos;
  if (const size_t p2 = host.find('#'); p2 != std::string_view::npos) {
    const std::string_view depois = host.substr(p2 + 1);
    ondeExtra = p1 + 1 + p2 + 1;
    if (const size_t p3 = depois.find('#'); p3 != std::string_view::npos) {
      s.porta = std::string(depois.substr(0, p3));
      ondePorta = ondeExtra;
      ondeExtra += p3 + 1;
    }
    s.extra = std::string(corpo.substr(ondeExtra, (estrela == corpo.npos ? corpo.size() : estrela) - ondeExtra));
    host = host.substr(0, p2);
  }
  size_t ondeRota = std::string_view::npos;
  if (const size_t sub = host.find('_'); sub != std::string_view::npos) {
    s.rota = std::string(host.substr(sub + 1));
    ondeRota = p1 + 1 + sub + 1;
    host = host.substr(0, sub);
  }
  if (estrela != corpo.npos) s.login = std::string(corpo.substr(estrela + 1));

  if (token.empty()) return Falha(base, "token vazio");
  if (const size_t i = TokenRecusado(token); i != token.npos) return Falha(base + i, "token com caractere inválido");
  if (host.empty()) return Falha(base + p1 + 1, "servidor vazio");
  if (const size_t i = HostRecusado(host); i != host.npos) return Falha(base + p1 + 1 + i, "servidor inválido");
  if (s.rota)
    if (const size_t i = TextoLivreRecusado(*s.rota); i != std::string::npos)
      return Falha(base + ondeRota + i, "rota com caractere inválido");
  if (s.porta && !PortaValida(*s.porta)) return Falha(base + ondePorta, "porta inválida");
  if (s.extra)
    if (const size_t i = TextoLivreRecusado(*s.extra); i != std::string::npos)
      return Falha(base + ondeExtra + i, "campo extra com caractere inválido");
  if (s.login)
    if (const size_t i = TextoLivreRecusado(*s.login); i != std::string::npos)
      return Falha(base + estrela + 1 + i, "login com caractere inválido");
  s.token = std::string(token);
  s.host = std::string(host);
  return r;
}

}  // namespace

std::string TokenDaSessao(std::string_view token) {
  std::string t(token.substr(0, 32));
  if (t.size() > 3) t = t.substr(3) + t.substr(0, 3);
  return t;
}

RespostaLogin LeRespostaLogin(std::string_view recebido) {
  if (recebido.empty()) return DoTipo(TipoRespostaLogin::Vazia);
  std::string guardado;
  std::string_view corpo = recebido;
  size_t deslocamento = 0;
  if (recebido.starts_with("HTTP/")) {
    LeituraBruta bruta = LeRespostaBruta(recebido);
    if (!bruta.resposta) return Falha(bruta.erro, bruta.motivo);
    if (bruta.resposta->status != 200) return Falha(9, "status " + std::to_string(bruta.resposta->status));
    guardado = std::move(bruta.resposta->corpo);
    corpo = guardado;
    deslocamento = recebido.find("\r\n\r\n") + 4;
  }
  if (corpo == "1") return DoTipo(TipoRespostaLogin::TrocaSenha);
  if (corpo == "0") return DoTipo(TipoRespostaLogin::PedeSenha);
  if (corpo.starts_with("0#")) {
    const size_t segunda = corpo.find('#', 2);
    if (segunda == std::string_view::npos)
      return Falha(deslocamento + corpo.size(), "login sem senha", TipoRespostaLogin::Defeituosa);
    RespostaLogin r = DoTipo(TipoRespostaLogin::LoginESenha);
    r.login = std::string(corpo.substr(2, segunda - 2));
    r.senha = std::string(corpo.substr(segunda + 1));
    return r;
  }
  if (corpo == "CPF invalido") return DoTipo(TipoRespostaLogin::CpfInvalido);
  if (corpo == "Acesso invalido") return DoTipo(TipoRespostaLogin::AcessoInvalido);
  if (corpo == "Erro") return DoTipo(TipoRespostaLogin::Erro);
  if (corpo.empty()) return Falha(deslocamento, "resposta vazia");
  if (corpo.find('#') == std::string_view::npos) return Falha(deslocamento, "resposta sem \"#\"");
  return LeSucesso(corpo, deslocamento);
}

std::string EscreveRespostaLogin(const RespostaLogin& r) {
  switch (r.tipo) {
    case TipoRespostaLogin::TrocaSenha: return "1";
    case TipoRespostaLogin::PedeSenha: return "0";
    case TipoRespostaLogin::LoginESenha: return "0#" + r.login + "#" + r.senha;
    case TipoRespostaLogin::CpfInvalido: return "CPF invalido";
    case TipoRespostaLogin::AcessoInvalido: return "Acesso invalido";
    case TipoRespostaLogin::Erro: return "Erro";
    case TipoRespostaLogin::Defeituosa: return "0#" + r.login;
    case TipoRespostaLogin::Vazia: return {};
    case TipoRespostaLogin::Invalida: return r.motivo.find('#') == std::string::npos ? r.motivo : std::string();
    case TipoRespostaLogin::Sucesso: break;
  }
  const SucessoLogin& s = r.sucesso;
  std::string t = s.token + "#" + s.host;
  if (s.rota) t += "_" + *s.rota;
  if (s.porta) t += "#" + *s.porta + "#" + s.extra.value_or("");
  else if (s.extra) t += "#" + *s.extra;
  if (s.login) t += "*" + *s.login;
  return t;
}

}  // namespace qv
