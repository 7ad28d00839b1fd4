#include "app/resposta_login.h"

#include "platform/resposta_bruta.h"

namespace qv {
namespace {

RespostaLogin Falha(size_t onde, std::string motivo, TipoRespostaLogin tipo = TipoRespostaLogin::Falha) {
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

}  // namespace

std::string TokenDaSessao(std::string_view token) {
  std::string t(token.substr(0, 32));
  if (t.size() > 3) t = t.substr(3) + t.substr(0, 3);
  return t;
}

RespostaLogin LeRespostaLogin(std::string_view recebido) {
  std::string corpo(recebido);
  size_t deslocamento = 0;
  if (recebido.starts_with("HTTP/")) {
    const LeituraBruta bruta = LeRespostaBruta(recebido);
    if (!bruta.resposta) return Falha(bruta.erro, bruta.motivo);
    if (bruta.resposta->status != 200) return Falha(9, "status " + std::to_string(bruta.resposta->status));
    corpo = bruta.resposta->corpo;
    deslocamento = recebido.find("\r\n\r\n") + 4;
  }
  if (corpo == "1") return DoTipo(TipoRespostaLogin::TrocaSenha);
  if (corpo == "0") return DoTipo(TipoRespostaLogin::PedeSenha);
  if (corpo.starts_with("0#")) {
    const size_t segunda = corpo.find('#', 2);
    if (segunda == std::string::npos)
      return Falha(deslocamento + corpo.size(), "login sem senha", TipoRespostaLogin::Defeituosa);
    RespostaLogin r = DoTipo(TipoRespostaLogin::LoginESenha);
    r.login = corpo.substr(2, segunda - 2);
    r.senha = corpo.substr(segunda + 1);
    return r;
  }
  if (corpo == "CPF invalido") return DoTipo(TipoRespostaLogin::CpfInvalido);
  if (corpo == "Acesso invalido") return DoTipo(TipoRespostaLogin::AcessoInvalido);
  if (corpo == "Erro") return DoTipo(TipoRespostaLogin::Erro);
  const size_t primeira = corpo.find('#');
  if (primeira == std::string::npos) return Falha(deslocamento, "resposta sem \"#\"");

  RespostaLogin r = DoTipo(TipoRespostaLogin::Sucesso);
  SucessoLogin& s = r.sucesso;
  if (const size_t estrela = corpo.find('*'); estrela != std::string::npos) {
    s.login = corpo.substr(estrela + 1);
    corpo.erase(estrela);
  }
  s.token = corpo.substr(0, corpo.find('#'));
  std::string host = corpo.find('#') == std::string::npos ? std::string() : corpo.substr(corpo.find('#') + 1);
  if (const size_t h = host.find('#'); h != std::string::npos) {
    std::string extra = host.substr(h + 1);
    host.erase(h);
    if (const size_t e = extra.find('#'); e != std::string::npos) {
      s.porta = extra.substr(0, e);
      extra.erase(0, e + 1);
    }
    s.extra = extra;
  }
  if (const size_t sub = host.find('_'); sub != std::string::npos) {
    s.rota = host.substr(sub + 1);
    host.erase(sub);
  }
  s.host = host;
  if (s.token.empty()) return Falha(deslocamento, "token vazio");
  if (s.host.empty()) return Falha(deslocamento + primeira + 1, "servidor vazio");
  return r;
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
    case TipoRespostaLogin::Falha: return r.motivo.find('#') == std::string::npos ? r.motivo : std::string();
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
