#include "roteiro_roteador.h"

#include <chrono>
#include <ctime>

#include "platform/armazem_config.h"

namespace qv {

namespace {

bool SoDigitos(std::string_view t) {
  if (t.empty() || t.size() > 15) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<PassoRoteiro> LePasso(std::string_view p) {
  using T = PassoRoteiro::Tipo;
  PassoRoteiro r;
  if (p == "ok") r.tipo = T::Ok;
  else if (p == "nok") r.tipo = T::Nok;
  else if (p == "dup") r.tipo = T::Duplica;
  else if (p == "lixo") r.tipo = T::Lixo;
  else if (p == "silencio") r.tipo = T::Silencio;
  else if (p == "fecha") r.tipo = T::Fecha;
  else if (p[0] == '+') {
    if (!SoDigitos(p.substr(1))) return std::nullopt;
    r.tipo = T::Espera;
    r.ms = std::stoll(std::string(p.substr(1)));
  } else {
    r.tipo = T::Status;
    const size_t dois = p.find(':');
    r.codigo = std::string(p.substr(0, dois));
    if (r.codigo.empty()) return std::nullopt;
    if (dois != std::string_view::npos) {
      if (r.codigo != "3" || !SoDigitos(p.substr(dois + 1))) return std::nullopt;
      r.qtde = std::stoll(std::string(p.substr(dois + 1)));
    }
  }
  return r;
}

// The text after `marca` up to `ate` (or the end); nullopt without the mark.
std::optional<std::string_view> Apos(std::string_view t, std::string_view marca, std::string_view ate) {
  if (t.substr(0, marca.size()) != marca) return std::nullopt;
  t.remove_prefix(marca.size());
  return t.substr(0, t.find(ate));
}

std::string HoraAgora() {
  const std::time_t agora = std::time(nullptr);
  char hora[16];
  std::strftime(hora, sizeof hora, "%H:%M:%S", std::localtime(&agora));
  return hora;
}

}  // namespace

RoteiroLido LeRoteiro(std::string_view texto) {
  RoteiroLido r;
  int n = 0;
  while (!texto.empty()) {
    ++n;
    const size_t fim = texto.find('\n');
    std::string_view linha = texto.substr(0, fim);
    texto = fim == std::string_view::npos ? std::string_view{} : texto.substr(fim + 1);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    if (!linha.empty() && linha[0] == '#') continue;
    LinhaRoteiro passos;
    while (!linha.empty()) {
      const size_t b = linha.find(' ');
      const std::string_view p = linha.substr(0, b);
      linha = b == std::string_view::npos ? std::string_view{} : linha.substr(b + 1);
      if (p.empty()) continue;
      const auto lido = LePasso(p);
      if (!lido) {
        r.erro = "linha " + std::to_string(n) + ": passo \"" + std::string(p) + "\"";
        r.linhas.clear();
        return r;
      }
      passos.push_back(*lido);
    }
    if (!passos.empty()) r.linhas.push_back(std::move(passos));
  }
  return r;
}

RegistroRoboLido LeRegistroRobo(std::string_view texto) {
  RegistroRoboLido r;
  RegistroRobo g;
  auto linha = [&texto]() {
    const size_t f = texto.find("\r\n");
    const std::string_view l = texto.substr(0, f);
    texto = f == std::string_view::npos ? std::string_view{} : texto.substr(f + 2);
    return l;
  };
  std::string_view l1 = linha();
  if (l1.substr(0, 6) == "VENDA ") {
    g.venda = true;
    l1.remove_prefix(6);
  } else if (l1.substr(0, 7) == "COMPRA ") {
    l1.remove_prefix(7);
  } else {
    r.erro = "lado";
    return r;
  }
  const size_t b = l1.find(' ');
  if (b == std::string_view::npos || b == 0 || b + 1 >= l1.size()) {
    r.erro = "chave e papel";
    return r;
  }
  g.chave = std::string(l1.substr(0, b));
  g.simbolo = std::string(l1.substr(b + 1));
  const auto preco = Apos(linha(), "Pre\xC3\xA7o: ", "\r");
  if (!preco || !SoDigitos(*preco)) {
    r.erro = "Preço";
    return r;
  }
  g.preco = std::stoll(std::string(*preco));
  const auto qtde = Apos(linha(), "Qtde: ", "\r");
  if (!qtde || !SoDigitos(*qtde) || std::stoll(std::string(*qtde)) <= 0) {
    r.erro = "Qtde";
    return r;
  }
  g.qtde = std::stoll(std::string(*qtde));
  // The last line: "Auto: " key "Nome: " name; further lines (a trigger or a
  // kind) may come before it.
  std::string_view resto = texto;
  const size_t auto_ = resto.find("Auto: ");
  if (auto_ == std::string_view::npos) {
    r.erro = "Auto";
    return r;
  }
  resto.remove_prefix(auto_ + 6);
  const size_t nome = resto.find("Nome: ");
  if (nome == std::string_view::npos || nome == 0) {
    r.erro = "Nome";
    return r;
  }
  g.chaveOrdem = std::string(resto.substr(0, nome));
  g.nome = std::string(resto.substr(nome + 6));
  r.registro = std::move(g);
  return r;
}

std::string NumeroOrdemRoteador(int n) { return std::to_string(700000 + n); }

void AtendeRoteiro::Nova(const std::string& chaveOrdem, const std::string& numero, int64_t preco, int64_t qtde,
                         int64_t agora) {
  using T = PassoRoteiro::Tipo;
  LinhaRoteiro linha;
  if (linhas_.empty()) {
    PassoRoteiro ok, cheia;
    ok.tipo = T::Ok;
    cheia.tipo = T::Status;
    cheia.codigo = "4";
    linha = {ok, cheia};
  } else {
    linha = linhas_[std::min(usadas_, linhas_.size() - 1)];
    ++usadas_;
  }
  OrdemRoteada o;
  o.chaveOrdem = chaveOrdem;
  o.numero = numero;
  o.preco = preco;
  o.qtde = qtde;
  o.passos.assign(linha.begin(), linha.end());
  o.prontaEm = agora;
  ordens_.push_back(std::move(o));
  Avanca(agora);
}

bool AtendeRoteiro::Executa(OrdemRoteada& o, const PassoRoteiro& p, int64_t agora) {
  using T = PassoRoteiro::Tipo;
  switch (p.tipo) {
    case T::Ok:
    case T::Nok: {
      // The acknowledgement's section and key are the order key's halves
      // around its last "-" (a robot's name may hold "-" itself).
      const size_t traco = o.chaveOrdem.rfind('-');
      if (traco != std::string::npos)
        GravaConfig("EnvioOrdemRbt", o.chaveOrdem.substr(0, traco), o.chaveOrdem.substr(traco + 1),
                    p.tipo == T::Ok ? "OK" : "ERRO");
      if (p.tipo == T::Ok) {
        GravaConfig("RoboGrafico", o.chaveOrdem, "OK", o.numero);
        GravaConfig("GetExecStatus", o.numero, "Status", "0");
      }
      break;
    }
    case T::Status:
      if (p.codigo == "3" || p.codigo == "4") {
        o.executada = p.codigo == "4" ? o.qtde : std::min(o.qtde, p.qtde < 0 ? o.qtde : p.qtde);
        GravaConfig("GetExec", o.numero, p.codigo, std::to_string(o.preco));
        GravaConfig("GetExecQt", o.numero, p.codigo, std::to_string(o.executada));
        GravaConfig("GetExecHr", o.numero, "Hora", HoraAgora());
      }
      // The status last, so a reader that sees it finds its values.
      GravaConfig("GetExecStatus", o.numero, "Status", p.codigo);
      break;
    case T::Espera:
      o.prontaEm = agora + p.ms;
      break;
    case T::Duplica:
      if (o.ultimo && o.ultimo->tipo != T::Duplica && o.ultimo->tipo != T::Espera) return Executa(o, *o.ultimo, agora);
      break;
    case T::Lixo:
      GravaConfig("GetExec", o.numero, "4", "\x01zz");
      GravaConfig("GetExecQt", o.numero, "4", "-x-");
      GravaConfig("GetExecStatus", o.numero, "Status", "\x7f?");
      break;
    case T::Silencio:
      o.passos.clear();
      break;
    case T::Fecha:
      fecha_ = true;
      break;
  }
  if (p.tipo != T::Duplica && p.tipo != T::Espera) o.ultimo = p;
  return !fecha_;
}

bool AtendeRoteiro::Avanca(int64_t agora) {
  for (OrdemRoteada& o : ordens_) {
    while (!o.passos.empty() && o.prontaEm <= agora && !fecha_) {
      const PassoRoteiro p = o.passos.front();
      o.passos.pop_front();
      Executa(o, p, agora);
    }
  }
  std::erase_if(ordens_, [](const OrdemRoteada& o) { return o.passos.empty(); });
  return !fecha_;
}

int64_t AtendeRoteiro::ProximaEspera(int64_t agora) const {
  int64_t menor = -1;
  for (const OrdemRoteada& o : ordens_) {
    if (o.passos.empty()) continue;
    const int64_t d = std::max<int64_t>(0, o.prontaEm - agora);
    if (menor < 0 || d < menor) menor = d;
  }
  return menor;
}

}  // namespace qv
