"""Lets a source use named values: "=wind - 26" is worked out, and "head_{face}" is filled in."""

import ast
import operator

from .source import SourceError

OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv}
FUNCTIONS = {"min": min, "max": max}


def resolved(value, names):
    """The value with every formula in it, however deep, replaced by its result."""
    match value:
        case dict():
            return {key: resolved(item, names) for key, item in value.items()}
        case list():
            return [resolved(item, names) for item in value]
        case str() if value.startswith("="):
            try:
                return _evaluate(ast.parse(value[1:].strip(), mode="eval").body, names)
            except (SyntaxError, ZeroDivisionError) as error:
                raise SourceError(f"cannot work out {value!r}") from error
        case str():
            return value.format_map(names)
    return value


def _evaluate(node, names):
    match node:
        case ast.Constant(number):
            return number
        case ast.Name(name):
            return names[name]
        case ast.UnaryOp(ast.USub(), operand):
            return -_evaluate(operand, names)
        case ast.BinOp(left, sign, right) if type(sign) in OPERATORS:
            return OPERATORS[type(sign)](_evaluate(left, names), _evaluate(right, names))
        case ast.Call(ast.Name(name), arguments):
            return FUNCTIONS[name](*(_evaluate(argument, names) for argument in arguments))
    raise SyntaxError
