#pragma once
// The stand-in service's reading of a request's query: a value by its key,
// and the percent-decoding of a value ("+" read as a blank, as forms send).
#include <optional>
#include <string>

namespace qv::teste {

// The raw value of `chave` ("k=v" between "&"), none when absent.
std::optional<std::string> CampoDaConsulta(const std::string& consulta, const std::string& chave);
std::string DecodificaConsulta(const std::string& valor);

}  // namespace qv::teste
